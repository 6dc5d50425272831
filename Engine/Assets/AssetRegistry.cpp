/*
 * Turns content paths into asset objects and class paths into registered classes. An asset path is
 * parsed, resolved to a file and, on first request, built by the factory that matches the file's
 * "class" value; materials and parents named in the file go back through the same loader. Results
 * are cached per file, missing and malformed ones included, and a set of files in progress stops
 * circular references. The content check loads every asset file it finds under the root and
 * collects the problems, while a hook set up at start lets reflected values name assets by path.
 */
#include "Assets/AssetRegistry.h"

#include "Assets/AssetFile.h"
#include "Assets/ConstructorHelpers.h"
#include "Assets/ContentPath.h"
#include "Assets/HapticFeedbackEffect.h"
#include "Assets/Material.h"
#include "Assets/ParticleSystem.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"
#include "Core/Package.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

DEFINE_LOG_CATEGORY_STATIC(LogAssets, Log, All)

namespace
{
    // Outcome of loading one file. A null Object means the load failed and Error says why; later
    // requests get the same text without another read.
    struct FCacheEntry
    {
        UObject* Object = nullptr;
        std::string Error;
    };

    struct FRegistryState
    {
        // Keyed by resolved file name, so different spellings of a path that lead to one file
        // share one object. Nothing here removes an entry: a file that was missing once stays
        // missing for the rest of the run.
        std::map<std::string, FCacheEntry> ByFile;
        // Files being built further up the call stack; meeting one of them again means a circular
        // reference.
        std::set<std::string> Loading;
        // The object path each loaded asset was asked for by, for its text form; the weak
        // pointer tells a freed asset from a newer object at the same address.
        std::map<const UObject*, std::pair<FWeakObjectPtr, std::string>> PathOf;
        // Counts attempts to read a file, failed ones included; cached results and files that do
        // not exist add nothing.
        int32 FileReads = 0;
        // Problems found while loading references (kept for the content check).
        TArray<FString>* Problems = nullptr;
    };

    FRegistryState& State()
    {
        // Created on first use, so a load made while other globals are still being set up finds it
        // ready.
        static FRegistryState S;
        return S;
    }

    FVector ToVector(const std::array<double, 3>& V)
    {
        return FVector(float(V[0]), float(V[1]), float(V[2]));
    }

    FRotator ToRotator(const std::array<double, 3>& V)
    {
        return FRotator(float(V[0]), float(V[1]), float(V[2]));
    }

    // Number has already held a value from the file within 10000000, so narrowing it to float
    // cannot overflow; only the sign is left to test.
    float NonNegative(FAssetObjectReader& R, const char* Key, bool bRequired, double Default = 0.0)
    {
        const double V = R.Number(Key, bRequired, Default);
        if (V < 0.0)
        {
            R.Fail(Key, "must not be negative");
        }
        return float(V);
    }

    FVector NonNegativeVector(FAssetObjectReader& R, const char* Key)
    {
        // Always required, and zero is allowed, so a box may be flat along an axis.
        const FVector V = ToVector(R.Vector(Key, true));
        if (V.X < 0.0f || V.Y < 0.0f || V.Z < 0.0f)
        {
            R.Fail(Key, "must not be negative");
        }
        return V;
    }

    // A referenced asset (a slot's material, an instance's parent). A broken reference
    // leaves it empty; the content check lists it.
    UMaterialInterface* LoadReference(FAssetObjectReader& R, const char* Key, const FAssetFile& File)
    {
        // An absent key and an empty string both mean "no reference", and neither is reported.
        const std::string Path = R.String(Key, false);
        if (Path.empty())
        {
            return nullptr;
        }
        FString Error;
        // May build another file in the middle of this one, which is why the loader keeps track of
        // files in progress.
        UMaterialInterface* Material = FAssetRegistry::Load<UMaterialInterface>(FString(Path.c_str()), &Error);
        if (!Material)
        {
            // The line is that of the key holding the path, not a line in the file it names, since
            // the reference is what this message is about.
            const FString Problem = FString::Printf("%s:%d: %s %s: %s", File.FileName().c_str(), File.LineOf(R.Pointer() + "/" + Key), Key,
                                                    Path.c_str(), *Error);
            UE_LOG(LogAssets, Warning, TEXT("%s"), *Problem);
            // Set while ValidateContent runs; at other times the logged warning is the only trace
            // of the broken reference.
            if (State().Problems)
            {
                State().Problems->Add(Problem);
            }
        }
        return Material;
    }

    void ReadSockets(FAssetObjectReader& R, TArray<FMeshSocket>& Out)
    {
        R.ForEachObject("sockets", [&](FAssetObjectReader& S) {
            FMeshSocket Socket;
            const std::string Name = S.String("name", true);
            if (Name.empty())
            {
                S.Fail("name", "a socket needs a name");
            }
            Socket.SocketName = FName(Name.c_str());
            // FindSocket returns the first match, so a second socket of the same name could never
            // be reached; it is refused at its own line instead.
            for (const FMeshSocket& Other : Out)
            {
                if (Other.SocketName == Socket.SocketName)
                {
                    S.Fail("name", "socket \"" + Name + "\" is defined twice");
                }
            }
            Socket.RelativeLocation = ToVector(S.Vector("location", false));
            Socket.RelativeRotation = ToRotator(S.Vector("rotation", false));
            // Location and rotation may default to zero, but a missing scale has to be one, or
            // whatever uses the socket would be scaled to nothing.
            Socket.RelativeScale = ToVector(S.Vector("scale", false, {1, 1, 1}));
            Out.Add(Socket);
        });
    }

    void ReadMaterials(FAssetObjectReader& R, const FAssetFile& File, TArray<FMeshMaterialSlot>& Out)
    {
        R.ForEachObject("materials", [&](FAssetObjectReader& M) {
            FMeshMaterialSlot Slot;
            const std::string Name = M.String("name", false);
            Slot.MaterialSlotName = Name.empty() ? FName() : FName(Name.c_str());
            // The slot is added even when its material is missing or broken. Slots are found by
            // index, so skipping one would shift every later material.
            Slot.MaterialInterface = LoadReference(M, "material", File);
            Out.Add(Slot);
        });
    }

    void Grow(FMeshBounds& Box, const FVector& P)
    {
        // Until the box is valid, a point replaces it instead of widening it; otherwise the
        // default corners would count as part of the mesh.
        if (!Box.IsValid())
        {
            Box.Min = Box.Max = P;
            return;
        }
        Box.Min = FVector(FMath::Min(Box.Min.X, P.X), FMath::Min(Box.Min.Y, P.Y), FMath::Min(Box.Min.Z, P.Z));
        Box.Max = FVector(FMath::Max(Box.Max.X, P.X), FMath::Max(Box.Max.Y, P.Y), FMath::Max(Box.Max.Z, P.Z));
    }

    // The box around a primitive: corners of boxes, capsule ends grown by the radius.
    void GrowByPrimitive(FMeshBounds& Box, const FMeshCollisionPrimitive& P)
    {
        const FTransform Local = P.GetLocalTransform();
        switch (P.Shape)
        {
        case EMeshCollisionShape::Box:
            // Each of the three low bits of Corner picks the sign on one axis: 0 is (-X, -Y, -Z),
            // 5 is binary 101 and gives (+X, -Y, +Z). The corners are rotated before growing, so a
            // turned box gets a larger box around it.
            for (int32 Corner = 0; Corner < 8; ++Corner)
            {
                const FVector E = P.BoxExtent;
                Grow(Box, Local.TransformPosition(FVector(Corner & 1 ? E.X : -E.X, Corner & 2 ? E.Y : -E.Y, Corner & 4 ? E.Z : -E.Z)));
            }
            break;
        case EMeshCollisionShape::Sphere:
            // Rotation does not change a sphere, so its centre is enough and the local transform
            // is not used.
            Grow(Box, P.Center - FVector(P.Radius));
            Grow(Box, P.Center + FVector(P.Radius));
            break;
        case EMeshCollisionShape::Capsule:
        {
            // The half height includes the round cap, so the cap's centre lies one radius further
            // in. Half height 50 and radius 20 give centres at -30 and +30, which grown by 20
            // reach -50 and +50 again. A half height below the radius is treated as a sphere.
            const float Half = FMath::Max(P.CapsuleHalfHeight - P.Radius, 0.0f);
            for (const float Sign : {-1.0f, 1.0f})
            {
                const FVector End = Local.TransformPosition(FVector(0.0f, 0.0f, Sign * Half));
                Grow(Box, End - FVector(P.Radius));
                Grow(Box, End + FVector(P.Radius));
            }
            break;
        }
        }
    }

    // Given bounds, or the box around the collision (empty without any).
    FMeshBounds ReadBounds(FAssetObjectReader& R, const TArray<FMeshCollisionPrimitive>& Collision)
    {
        FMeshBounds Bounds;
        // Once "bounds" is present, both min and max are required, and they are taken as given
        // even if collision reaches beyond them.
        const bool bGiven = R.WithObject("bounds", [&](FAssetObjectReader& B) {
            Bounds.Min = ToVector(B.Vector("min", true));
            Bounds.Max = ToVector(B.Vector("max", true));
            if (!Bounds.IsValid())
            {
                B.Fail("max", "max is below min");
            }
        });
        if (!bGiven)
        {
            // Each primitive widens the same box in turn. Skeletal meshes pass no collision, so
            // without "bounds" theirs keeps its default state.
            for (const FMeshCollisionPrimitive& P : Collision)
            {
                GrowByPrimitive(Bounds, P);
            }
        }
        return Bounds;
    }

    using FFactory = UObject* (*)(FAssetObjectReader& R, const FAssetFile& File, UPackage* Package, FName Name);

    template <typename T>
    T* Make(UPackage* Package, FName Name)
    {
        // The same path under another content root (tests switch roots) gets a fresh name.
        const FName Free = StaticFindObjectFast(nullptr, Package, Name) ? FName() : Name;
        return NewObject<T>(Package, T::StaticClass(), Free, RF_Public | RF_Standalone);
    }

    // Reads everything into locals first and creates the mesh last, so a bad value throws before
    // any object exists. The other factories that read values keep the same order.
    UObject* MakeStaticMesh(FAssetObjectReader& R, const FAssetFile& File, UPackage* Package, FName Name)
    {
        TArray<FMeshCollisionPrimitive> Collision;
        R.ForEachObject("collision", [&](FAssetObjectReader& C) {
            FMeshCollisionPrimitive P;
            // The type decides which other keys are read, and unread keys are errors: a "rotation"
            // on a sphere or a "radius" on a box is rejected as unknown.
            const std::string Type = C.String("type", true);
            if (Type == "box")
            {
                P.Shape = EMeshCollisionShape::Box;
                P.BoxExtent = NonNegativeVector(C, "extent");
                P.Rotation = ToRotator(C.Vector("rotation", false));
            }
            else if (Type == "sphere")
            {
                P.Shape = EMeshCollisionShape::Sphere;
                P.Radius = NonNegative(C, "radius", true);
            }
            else if (Type == "capsule")
            {
                P.Shape = EMeshCollisionShape::Capsule;
                P.Radius = NonNegative(C, "radius", true);
                P.CapsuleHalfHeight = NonNegative(C, "halfHeight", true);
                P.Rotation = ToRotator(C.Vector("rotation", false));
            }
            else
            {
                C.Fail("type", "unknown collision type \"" + Type + "\" (box, sphere or capsule)");
            }
            // Location is common to all three shapes and may be left out, which centres the
            // primitive on the mesh origin.
            P.Center = ToVector(C.Vector("location", false));
            Collision.Add(P);
        });
        TArray<FMeshSocket> Sockets;
        ReadSockets(R, Sockets);
        const FMeshBounds Bounds = ReadBounds(R, Collision);
        TArray<FMeshMaterialSlot> Materials;
        ReadMaterials(R, File, Materials);

        UStaticMesh* Mesh = Make<UStaticMesh>(Package, Name);
        Mesh->CollisionPrimitives = Collision;
        Mesh->Sockets = Sockets;
        Mesh->Bounds = Bounds;
        Mesh->StaticMaterials = Materials;
        return Mesh;
    }
}

namespace
{
    // Reads no "collision" key, so a skeletal mesh file that has one is rejected as holding an
    // unknown key.
    UObject* MakeSkeletalMesh(FAssetObjectReader& R, const FAssetFile& File, UPackage* Package, FName Name)
    {
        TArray<FMeshSocket> Sockets;
        ReadSockets(R, Sockets);
        const FMeshBounds Bounds = ReadBounds(R, {});
        TArray<FMeshMaterialSlot> Materials;
        ReadMaterials(R, File, Materials);
        USkeletalMesh* Mesh = Make<USkeletalMesh>(Package, Name);
        Mesh->Sockets = Sockets;
        Mesh->Bounds = Bounds;
        Mesh->Materials = Materials;
        return Mesh;
    }

    // Reads nothing, so a material file may hold only its "class"; any other key fails in Finish.
    // The same goes for particle systems.
    UObject* MakeMaterial(FAssetObjectReader&, const FAssetFile&, UPackage* Package, FName Name)
    {
        return Make<UMaterial>(Package, Name);
    }

    UObject* MakeMaterialInstance(FAssetObjectReader& R, const FAssetFile& File, UPackage* Package, FName Name)
    {
        // A broken parent leaves the instance without one but does not fail it. The parent is
        // fully loaded before the instance is created.
        UMaterialInterface* Parent = LoadReference(R, "parent", File);
        UMaterialInstanceConstant* Instance = Make<UMaterialInstanceConstant>(Package, Name);
        Instance->Parent = Parent;
        return Instance;
    }

    UObject* MakeSoundWave(FAssetObjectReader& R, const FAssetFile&, UPackage* Package, FName Name)
    {
        const float Duration = NonNegative(R, "duration", true);
        USoundWave* Sound = Make<USoundWave>(Package, Name);
        Sound->Duration = Duration;
        return Sound;
    }

    UObject* MakeParticleSystem(FAssetObjectReader&, const FAssetFile&, UPackage* Package, FName Name)
    {
        return Make<UParticleSystem>(Package, Name);
    }

    UObject* MakeHapticCurve(FAssetObjectReader& R, const FAssetFile&, UPackage* Package, FName Name)
    {
        // Optional here, with zero when absent, whereas a sound wave must state its duration.
        const float Duration = NonNegative(R, "duration", false);
        UHapticFeedbackEffect_Curve* Effect = Make<UHapticFeedbackEffect_Curve>(Package, Name);
        Effect->Duration = Duration;
        return Effect;
    }

    // How to build one kind of asset and which class results. Class is a function, so the class
    // object is fetched only when IsAssetClass needs it.
    struct FAssetKind
    {
        FFactory Make;
        UClass* (*Class)();
    };

    const std::map<std::string, FAssetKind>& Factories()
    {
        // The keys are the values allowed for "class" in an asset file. A new kind of asset needs
        // an entry here both to load and to be recognised by IsAssetClass.
        static const std::map<std::string, FAssetKind> Table = {
            {"StaticMesh", {&MakeStaticMesh, &UStaticMesh::StaticClass}},
            {"SkeletalMesh", {&MakeSkeletalMesh, &USkeletalMesh::StaticClass}},
            {"Material", {&MakeMaterial, &UMaterial::StaticClass}},
            {"MaterialInstanceConstant", {&MakeMaterialInstance, &UMaterialInstanceConstant::StaticClass}},
            {"SoundWave", {&MakeSoundWave, &USoundWave::StaticClass}},
            {"ParticleSystem", {&MakeParticleSystem, &UParticleSystem::StaticClass}},
            {"HapticFeedbackEffect_Curve", {&MakeHapticCurve, &UHapticFeedbackEffect_Curve::StaticClass}},
        };
        return Table;
    }

    // Reads and builds the asset of one file; throws FAssetFileError.
    UObject* BuildFromFile(const std::string& FileName, const FContentPath& Path)
    {
        ++State().FileReads;
        const FAssetFile File = FAssetFile::Load(FileName);
        FAssetObjectReader Top(File, File.Root(), "");
        const std::string ClassName = Top.String("class", true);
        const auto Factory = Factories().find(ClassName);
        if (Factory == Factories().end())
        {
            Top.Fail("class", "unknown asset class \"" + ClassName + "\"");
        }
        // Reached only with a known class, so a file with an unknown one leaves no empty package
        // behind.
        UPackage* Package = UPackage::FindOrCreate(FString(Path.PackagePath.c_str()));
        UObject* Object = Factory->second.Make(Top, File, Package, FName(Path.AssetName.c_str()));
        try
        {
            // Unknown keys at the top level can be found only after the factory has read its own,
            // and by then the object exists. Nested objects were already checked by their readers.
            Top.Finish();
        }
        catch (...)
        {
            // The load is about to count as failed, so the finished object must not live on under
            // the asset's name.
            Object->MarkPendingKill();
            throw;
        }
        return Object;
    }

    FString Describe(const FContentPath& Path)
    {
        return FString(Path.ObjectPath().c_str());
    }
}

// Returns null on failure and then writes the reason to OutError, which may be null; on success
// OutError is left untouched. A null RequiredClass accepts every kind of asset.
UObject* FAssetRegistry::LoadAsset(const FString& PathText, UClass* RequiredClass, FString* OutError)
{
    auto Fail = [&](const FString& Why) -> UObject* {
        if (OutError)
        {
            *OutError = Why;
        }
        return nullptr;
    };
    std::string Why;
    const std::optional<FContentPath> Path = FContentPath::Parse(PathText.ToStdString(), &Why);
    if (!Path)
    {
        return Fail(FString::Printf("not a content path (%s)", Why.c_str()));
    }
    if (Path->IsScriptPath() || Path->IsClassPath())
    {
        return Fail("names a class, not an asset");
    }
    const std::optional<std::string> File = ContentRoot::Resolve(*Path, &Why);
    if (!File)
    {
        return Fail(FString(Why.c_str()));
    }

    FRegistryState& S = State();
    auto Cached = S.ByFile.find(*File);
    if (Cached == S.ByFile.end())
    {
        FCacheEntry Entry;
        // An instance whose parent is its own path ends up here: the outer load is still building
        // the file, so there is no cache entry yet. The answer is returned without being cached,
        // because the outer load will store the real result under this key.
        if (S.Loading.count(*File))
        {
            Entry.Error = "refers to itself";
            return Fail(FString(Entry.Error.c_str()));
        }
        // A missing file is not malformed, so it is cached without an error in the log; the caller
        // decides how to report it.
        if (!std::filesystem::exists(*File))
        {
            Entry.Error = "no asset file " + Path->RelativeFile() + " under " + ContentRoot::Get();
        }
        else
        {
            // Has to happen before building, since references are followed from inside
            // BuildFromFile. It is undone below after success and after a malformed file alike.
            S.Loading.insert(*File);
            try
            {
                Entry.Object = BuildFromFile(*File, *Path);
                // Assignment replaces an older entry, which matters when a new asset lands at the
                // address of a freed one.
                S.PathOf[Entry.Object] = {FWeakObjectPtr(Entry.Object), Path->ObjectPath()};
            }
            catch (const FAssetFileError& E)
            {
                Entry.Error = E.what();
                UE_LOG(LogAssets, Error, TEXT("Malformed asset file %s"), E.what());
            }
            S.Loading.erase(*File);
        }
        // Nested loads may have added entries meanwhile, so the iterator is taken from this
        // insertion rather than from the earlier search.
        Cached = S.ByFile.emplace(*File, Entry).first;
    }
    const FCacheEntry& Entry = Cached->second;
    if (!Entry.Object)
    {
        return Fail(FString(Entry.Error.c_str()));
    }
    // Tested on each request and not cached, so asking for the wrong class once does not spoil
    // later requests for the right one.
    if (RequiredClass && !Entry.Object->IsA(RequiredClass))
    {
        return Fail(FString::Printf("%s is a %s, not a %s", *Describe(*Path), *Entry.Object->GetClass()->GetName(), *RequiredClass->GetName()));
    }
    return Entry.Object;
}

// Finds classes that are already registered; unlike LoadAsset it reads no file and caches nothing.
UClass* FAssetRegistry::LoadClass(const FString& PathText, UClass* RequiredBase, FString* OutError)
{
    auto Fail = [&](const FString& Why) -> UClass* {
        if (OutError)
        {
            *OutError = Why;
        }
        return nullptr;
    };
    FString Lookup = PathText;
    // Text without a slash or quote is taken as a plain class name and looked up unchanged.
    if (PathText.Contains("/") || PathText.Contains("'"))
    {
        std::string Why;
        const std::optional<FContentPath> Path = FContentPath::Parse(PathText.ToStdString(), &Why);
        if (!Path)
        {
            return Fail(FString::Printf("not a class path (%s)", Why.c_str()));
        }
        // "/Game/A/B" and "/Game/A/B.B" name the class B_C of that package.
        const std::string Object = Path->IsScriptPath() || Path->IsClassPath() ? Path->ObjectName : Path->AssetName + "_C";
        // "/Game/A/B" becomes "/Game/A/B.B_C", while a path that already names a class keeps its
        // object name.
        Lookup = FString((Path->PackagePath + "." + Object).c_str());
    }
    UClass* Class = UClass::FindClass(Lookup);
    if (!Class)
    {
        return Fail(FString::Printf("no class is registered as %s", *Lookup));
    }
    if (RequiredBase && !Class->IsChildOf(RequiredBase))
    {
        return Fail(FString::Printf("class %s is not a %s", *Class->GetName(), *RequiredBase->GetName()));
    }
    return Class;
}

bool FAssetRegistry::IsAssetClass(const UClass* Class)
{
    // Every asset class descends from UObject, so without this exception any plain object property
    // would count as an asset property.
    if (!Class || Class == UObject::StaticClass())
    {
        return false;
    }
    for (const auto& [Name, Kind] : Factories())
    {
        // Asks whether a loadable kind derives from Class, not the reverse, so a base such as
        // UMaterialInterface counts although no file can name it.
        if (Kind.Class()->IsChildOf(Class))
        {
            return true;
        }
    }
    return false;
}

FString FAssetRegistry::GetAssetPath(const UObject* Object)
{
    const auto Found = State().PathOf.find(Object);
    // The address alone proves nothing once the asset is freed: its weak pointer then no longer
    // yields Object. An asset pending kill still gives its path, and null or an object not loaded
    // from a file gives an empty string.
    if (Found == State().PathOf.end() || Found->second.first.GetEvenIfPendingKill() != Object)
    {
        return FString();
    }
    return FString(Found->second.second.c_str());
}

namespace
{
    // Reflected values name assets by content path.
    const bool GAssetTextHooks = [] {
        // Runs while this file's globals are initialised; the constant exists only to make that
        // happen. PathOf writes the same object path that Load can parse, so a value survives the
        // trip to text and back.
        PropertyTypeDetail::FAssetTextHooks& Hooks = PropertyTypeDetail::AssetTextHooks();
        Hooks.IsAssetClass = &FAssetRegistry::IsAssetClass;
        Hooks.Load = [](const FString& Path, UClass* Class, FString* OutError) { return FAssetRegistry::LoadAsset(Path, Class, OutError); };
        Hooks.PathOf = &FAssetRegistry::GetAssetPath;
        return true;
    }();
}

int32 FAssetRegistry::GetNumFileReads()
{
    return State().FileReads;
}

TArray<FString> FAssetRegistry::ValidateContent()
{
    namespace fs = std::filesystem;
    TArray<FString> Problems;
    // The earlier collector is put back at the end, so LoadReference never keeps a pointer to this
    // function's local list.
    TArray<FString>* Saved = State().Problems;
    State().Problems = &Problems;
    const fs::path Root(ContentRoot::Get());
    std::vector<fs::path> Files;
    std::error_code Ec;
    // The error_code forms end the walk on a file system error instead of throwing.
    for (fs::recursive_directory_iterator It(Root, Ec), End; !Ec && It != End; It.increment(Ec))
    {
        const std::string Name = It->path().filename().string();
        // The suffix is 11 characters long, and the name must be longer than that, so a file
        // called just ".asset.json" has no asset name and is skipped.
        if (It->is_regular_file() && Name.size() > 11 && Name.compare(Name.size() - 11, 11, ".asset.json") == 0)
        {
            Files.push_back(It->path());
        }
    }
    // Directory order is unspecified; sorting makes loads and reports come in the same order each
    // time.
    std::sort(Files.begin(), Files.end());
    for (const fs::path& File : Files)
    {
        std::string Relative = fs::relative(File, Root).generic_string();
        Relative.resize(Relative.size() - 11);
        // "Props/Cup" becomes "/Game/Props/Cup.Cup", while "Engine/Cube" already carries its mount
        // name and becomes "/Engine/Cube.Cube".
        const std::string Mount = Relative.rfind("Engine/", 0) == 0 ? "/" : "/Game/";
        // With no slash, rfind gives npos and adding one wraps to 0, so the whole name is used.
        const std::string Short = Relative.substr(Relative.rfind('/') + 1);
        const std::string PathText = Mount + Relative + "." + Short;
        FString Error;
        // Going through the path also checks that it leads back to a file. A malformed file that
        // others refer to can show up several times: once for each broken reference and once for
        // itself.
        if (!LoadAsset(FString(PathText.c_str()), nullptr, &Error))
        {
            Problems.Add(FString::Printf("%s: %s", File.string().c_str(), *Error));
        }
    }
    State().Problems = Saved;
    return Problems;
}

namespace ConstructorHelpersInternal
{
    // Logs the failure under the class being constructed, or "no constructor" when called outside
    // one. Nothing is thrown, so construction goes on and the caller receives null.
    void ReportFailure(const TCHAR* What, const FString& Reason)
    {
        const UClass* Constructing = GetClassUnderConstruction();
        UE_LOG(LogAssets, Error, TEXT("CDO Constructor (%s): Failed to find %s (%s)"), Constructing ? *Constructing->GetName() : TEXT("no constructor"),
               What ? What : TEXT("(null)"), *Reason);
    }

    UObject* FindObject(const TCHAR* ObjectToFind, UClass* Class)
    {
        FString Error;
        // A null path is kept away from the FString conversion and is reported as "no path".
        UObject* Object = ObjectToFind ? FAssetRegistry::LoadAsset(FString(ObjectToFind), Class, &Error) : nullptr;
        if (!Object)
        {
            ReportFailure(ObjectToFind, ObjectToFind ? Error : FString("no path"));
        }
        return Object;
    }

    UClass* FindClass(const TCHAR* ClassToFind, UClass* BaseClass)
    {
        FString Error;
        // Differs from FindObject in looking among registered classes, with BaseClass as the
        // required ancestor.
        UClass* Class = ClassToFind ? FAssetRegistry::LoadClass(FString(ClassToFind), BaseClass, &Error) : nullptr;
        if (!Class)
        {
            ReportFailure(ClassToFind, ClassToFind ? Error : FString("no path"));
        }
        return Class;
    }
}
