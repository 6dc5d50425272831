/*
 * Tests getting assets and classes by path: from the registry directly, through the finders used
 * in constructors, and through reflected properties set from text. The registry and text tests
 * write small JSON files into a throw-away folder and make it the content root, which is shared
 * state, so the fixture saves the old root and puts it back. The finder tests have no fixture and
 * use the content root as it stands. Files are written before their path is first loaded, since
 * the registry remembers failures as well as successes.
 */
#include "Assets/ConstructorHelpers.h"
#include "Assets/ContentPath.h"
#include "Assets/HapticFeedbackEffect.h"
#include "Assets/Material.h"
#include "Assets/SkeletalMesh.h"
#include "Assets/Sound.h"
#include "Assets/StaticMesh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

// A content class, as a game project's Blueprint would be.
class UTestContentThing_C : public UObject
{
    GENERATED_BODY(UTestContentThing_C, UObject)
};
// The finder tests name this class by the package path given here, both alone and followed by
// .TestContentThing_C.
IMPLEMENT_CLASS(UTestContentThing_C, "/Game/Tests/TestContentThing")
void UTestContentThing_C::RegisterReflection(TClassBuilder<UTestContentThing_C>&) {}

// Looks its mesh up the way game classes do, once per process.
class UTestFinderUser : public UObject
{
    GENERATED_BODY(UTestFinderUser, UObject)
public:
    // Both finders are function statics, so they look their paths up when the first instance is
    // built and later instances only copy the results. One path leads nowhere on purpose: the
    // constructor has to carry on past it.
    UTestFinderUser()
    {
        static ConstructorHelpers::FObjectFinder<UStaticMesh> Missing(TEXT("StaticMesh'/Game/Tests/NoSuchMesh.NoSuchMesh'"));
        static ConstructorHelpers::FObjectFinder<UStaticMesh> Cube(TEXT("StaticMesh'/Engine/BasicShapes/Cube.Cube'"));
        Mesh = Cube.Object;
        bMissingFound = Missing.Succeeded();
    }
    UStaticMesh* Mesh = nullptr;
    // Starts true, so the test can see false only if the constructor stored what the finder
    // reported.
    bool bMissingFound = true;
};
IMPLEMENT_CLASS(UTestFinderUser, "/Script/AssetTests")
void UTestFinderUser::RegisterReflection(TClassBuilder<UTestFinderUser>&) {}

// Asset references as content and scripts write them.
class UTestAssetHolder : public UObject
{
    GENERATED_BODY(UTestAssetHolder, UObject)
public:
    UPROPERTY() UStaticMesh* Mesh = nullptr;
    UPROPERTY() UMaterialInterface* Material = nullptr;
    UPROPERTY() USoundBase* Sound = nullptr;
    UPROPERTY() TArray<UMaterialInterface*> Materials;
    // Declared as plain UObject rather than an asset class, so a content path is refused here even
    // when the asset exists.
    UPROPERTY() UObject* Anything = nullptr;
};
IMPLEMENT_CLASS(UTestAssetHolder, "/Script/AssetTests")
void UTestAssetHolder::RegisterReflection(TClassBuilder<UTestAssetHolder>& C)
{
    REFLECT_PROPERTY(C, Mesh, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Material, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Sound, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Materials, CPF_EditAnywhere);
    REFLECT_PROPERTY(C, Anything, CPF_EditAnywhere);
}

namespace
{
    // A throw-away content root for one test.
    class FAssetRegistryTest : public ::testing::Test
    {
    protected:
        // The current root is saved before it is replaced. The process id and test name in the
        // folder's name keep test processes running side by side apart, and clearing it first
        // drops files a stopped run may have left.
        void SetUp() override
        {
            SavedRoot = ContentRoot::Get();
            Root = fs::temp_directory_path() / ("pelmora_assets_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
            fs::remove_all(Root);
            fs::create_directories(Root);
            ContentRoot::Set(Root.string());
        }
        void TearDown() override
        {
            // The old root goes back first, so the content root does not name a folder that is
            // already gone.
            ContentRoot::Set(SavedRoot);
            fs::remove_all(Root);
        }
        void Write(const std::string& Relative, const std::string& Text)
        {
            fs::create_directories((Root / Relative).parent_path());
            // The stream is a temporary that closes at the end of the statement, so the file is
            // complete before anything loads it.
            std::ofstream(Root / Relative) << Text;
        }

        std::string SavedRoot;
        fs::path Root;
    };

    TEST_F(FAssetRegistryTest, LoadsEveryAssetClassWithItsData)
    {
        Write("M/Body.asset.json", R"({"class": "Material"})");
        Write("M/Body_Inst.asset.json", R"({"class": "MaterialInstanceConstant", "parent": "/Game/M/Body.Body"})");
        // Loading this mesh pulls in a chain: its first slot names Body_Inst, whose parent is
        // Body. The second slot has a name and no material. No bounds are given, so they have to
        // come from the two primitives.
        Write("Models/Dewar.asset.json", R"({
  "class": "StaticMesh",
  "collision": [
    { "type": "box", "extent": [10, 20, 30], "location": [0, 0, 30] },
    { "type": "capsule", "radius": 5, "halfHeight": 15, "location": [0, 0, 80], "rotation": [90, 0, 0] }
  ],
  "materials": [ { "name": "Body", "material": "MaterialInstanceConstant'/Game/M/Body_Inst.Body_Inst'" }, { "name": "Empty" } ],
  "sockets": [ { "name": "CapSocket", "location": [0, 0, 62], "rotation": [0, 90, 0] } ]
})");
        Write("Hands/Hand.asset.json", R"({"class": "SkeletalMesh", "sockets": [{"name": "Tip_Socket", "scale": [2, 2, 2]}], "bounds": {"min": [0, -5, -4], "max": [20, 5, 4]}})");
        Write("Sounds/v0.asset.json", R"({"class": "SoundWave", "duration": 2.5})");
        Write("Haptics/Buzz.asset.json", R"({"class": "HapticFeedbackEffect_Curve", "duration": 0.25})");

        UStaticMesh* Mesh = FAssetRegistry::Load<UStaticMesh>("StaticMesh'/Game/Models/Dewar.Dewar'");
        ASSERT_NE(Mesh, nullptr);
        EXPECT_EQ(Mesh->GetPathName(), FString("/Game/Models/Dewar.Dewar"));
        ASSERT_EQ(Mesh->CollisionPrimitives.Num(), 2);
        EXPECT_EQ(Mesh->CollisionPrimitives[1].Shape, EMeshCollisionShape::Capsule);
        EXPECT_FLOAT_EQ(Mesh->CollisionPrimitives[1].CapsuleHalfHeight, 15.0f);
        // Bounds from the collision: the box spans z 0..60, the capsule lies along X at z 80.
        EXPECT_TRUE(Mesh->GetBoundingBox().Min.Equals(FVector(-15, -20, 0), 1e-3f)) << Mesh->GetBoundingBox().Min;
        // X comes from the capsule's half height of 15, which includes its caps, Y from the box's
        // half size of 20, and the top from the capsule's centre plus its radius, 80 + 5 = 85. The
        // tolerance leaves room for rounding in the 90 degree turn.
        EXPECT_TRUE(Mesh->GetBoundingBox().Max.Equals(FVector(15, 20, 85), 1e-3f)) << Mesh->GetBoundingBox().Max;
        ASSERT_EQ(Mesh->GetNumMaterials(), 2);
        UMaterialInstance* Instance = Cast<UMaterialInstance>(Mesh->GetMaterial(0));
        ASSERT_NE(Instance, nullptr);
        // The instance answers with its parent, and that is the same object a load by path
        // returns, so references inside files and direct loads share one asset.
        EXPECT_EQ(Instance->GetMaterial(), FAssetRegistry::Load<UMaterial>("/Game/M/Body.Body"));
        // Slot 1 exists but is empty and slot 2 is past the end; a caller sees null for both and
        // has to use GetNumMaterials to tell them apart.
        EXPECT_EQ(Mesh->GetMaterial(1), nullptr);
        EXPECT_EQ(Mesh->GetMaterial(2), nullptr);
        const FMeshSocket* Socket = Mesh->FindSocket(FName("CapSocket"));
        ASSERT_NE(Socket, nullptr);
        EXPECT_TRUE(Socket->GetLocalTransform().GetLocation().Equals(FVector(0, 0, 62)));
        EXPECT_EQ(Mesh->FindSocket(FName("Nope")), nullptr);

        USkeletalMesh* Hand = FAssetRegistry::Load<USkeletalMesh>("/Game/Hands/Hand.Hand");
        ASSERT_NE(Hand, nullptr);
        ASSERT_NE(Hand->FindSocket(FName("Tip_Socket")), nullptr);
        EXPECT_TRUE(Hand->FindSocket(FName("Tip_Socket"))->RelativeScale.Equals(FVector(2.0f)));
        EXPECT_TRUE(Hand->GetBoundingBox().Max.Equals(FVector(20, 5, 4)));

        USoundWave* Sound = FAssetRegistry::Load<USoundWave>("/Game/Sounds/v0.v0");
        ASSERT_NE(Sound, nullptr);
        EXPECT_FLOAT_EQ(Sound->GetDuration(), 2.5f);
        // The path without an object name and the load through the base class both lead to the
        // object already loaded.
        EXPECT_EQ(FAssetRegistry::Load<USoundBase>("/Game/Sounds/v0"), Sound);
        UHapticFeedbackEffect_Base* Haptic = FAssetRegistry::Load<UHapticFeedbackEffect_Base>("HapticFeedbackEffect_Curve'/Game/Haptics/Buzz.Buzz'");
        ASSERT_NE(Haptic, nullptr);
        EXPECT_FLOAT_EQ(Haptic->GetDuration(), 0.25f);
    }

    TEST_F(FAssetRegistryTest, FailuresSayWhy)
    {
        Write("Sounds/Beep.asset.json", R"({"class": "SoundWave", "duration": 1})");
        Write("Bad/Broken.asset.json", "{\n  \"class\": \"StaticMesh\",\n  \"collision\": [ { \"type\": \"cone\" } ]\n}");
        Write("Bad/Negative.asset.json", "{\n  \"class\": \"SoundWave\",\n  \"duration\": -1\n}");
        Write("Bad/Unknown.asset.json", "{\n  \"class\": \"Texture2D\"\n}");
        // The parent path leads back to the file being loaded, which must not send the loader
        // round in circles.
        Write("Bad/Self.asset.json", R"({"class": "MaterialInstanceConstant", "parent": "/Game/Bad/Self.Self"})");
        struct FCase
        {
            const char* Path;
            const char* Reason;
        };
        // All of these are asked for as a StaticMesh. Negative is a SoundWave, and the reason
        // expected is its duration, so a fault in a file is reported ahead of a mismatch of type.
        // The line given is that of the faulty value: 3 for the collision type and the duration, 2
        // for the class.
        const FCase Cases[] = {
            {"StaticMesh'/Game/Sounds/Beep.Beep'", "is a SoundWave, not a StaticMesh"},
            {"/Game/Nowhere/Gone.Gone", "no asset file Nowhere/Gone.asset.json"},
            {"/Game/Bad/Broken.Broken", "Broken.asset.json:3: at /collision/0/type: unknown collision type \"cone\""},
            {"/Game/Bad/Negative.Negative", "Negative.asset.json:3: at /duration: must not be negative"},
            {"/Game/Bad/Unknown.Unknown", "Unknown.asset.json:2: at /class: unknown asset class \"Texture2D\""},
            {"/Game/../Outside.Outside", "not a content path"},
            {"Class'/Game/Tests/TestContentThing.TestContentThing_C'", "names a class"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Path);
            FString Error;
            EXPECT_EQ(FAssetRegistry::LoadAsset(Case.Path, UStaticMesh::StaticClass(), &Error), nullptr);
            EXPECT_TRUE(Error.Contains(Case.Reason, ESearchCase::CaseSensitive)) << *Error;
        }
        // A material instance that is its own parent loads without one.
        UMaterialInstance* Self = FAssetRegistry::Load<UMaterialInstance>("/Game/Bad/Self.Self");
        ASSERT_NE(Self, nullptr);
        EXPECT_EQ(Self->Parent, nullptr);
    }

    TEST_F(FAssetRegistryTest, EachFileIsReadOnce)
    {
        Write("Sounds/Once.asset.json", R"({"class": "SoundWave", "duration": 1})");
        // Counted from here because the counter is shared by the whole process and other tests
        // read files too.
        const int32 Before = FAssetRegistry::GetNumFileReads();
        USoundWave* First = FAssetRegistry::Load<USoundWave>("/Game/Sounds/Once.Once");
        // With the file gone, a second read could not succeed, so getting First back proves the
        // load was answered from memory. The wrapped spelling of the path finds the same entry.
        fs::remove(Root / "Sounds/Once.asset.json");
        EXPECT_EQ(FAssetRegistry::Load<USoundWave>("SoundWave'/Game/Sounds/Once.Once'"), First);
        EXPECT_EQ(FAssetRegistry::GetNumFileReads(), Before + 1);
        // A missing file is not looked for again either.
        EXPECT_EQ(FAssetRegistry::Load<USoundWave>("/Game/Sounds/Gone.Gone"), nullptr);
        Write("Sounds/Gone.asset.json", R"({"class": "SoundWave", "duration": 1})");
        // The earlier failure is remembered, so the file written since is not noticed, and neither
        // lookup counts as a read. A file has to be in place before its path is first loaded.
        EXPECT_EQ(FAssetRegistry::Load<USoundWave>("/Game/Sounds/Gone.Gone"), nullptr);
        EXPECT_EQ(FAssetRegistry::GetNumFileReads(), Before + 1);
    }

    TEST(ConstructorHelpersTest, FindersLogMissingAssetsAndGoOn)
    {
        FLogCapture Log;
        UTestFinderUser* User = NewObject<UTestFinderUser>();
        ASSERT_NE(User->Mesh, nullptr);
        EXPECT_EQ(User->Mesh->CollisionPrimitives.Num(), 1);
        EXPECT_FALSE(User->bMissingFound);
        // The class default object looked both up at start-up; this instance asked no one.
        EXPECT_FALSE(Log.Contains("Failed to find"));
        EXPECT_EQ(UTestFinderUser::StaticClass()->GetDefaultObject<UTestFinderUser>()->Mesh, User->Mesh);
        User->MarkPendingKill();

        // The cube exists but is of another class, which counts as not found. This finder is built
        // outside a constructor, which is why the message says no constructor.
        ConstructorHelpers::FObjectFinder<USoundWave> Wrong(TEXT("/Engine/BasicShapes/Cube.Cube"));
        EXPECT_FALSE(Wrong.Succeeded());
        EXPECT_TRUE(Log.Contains("CDO Constructor (no constructor): Failed to find /Engine/BasicShapes/Cube.Cube (/Engine/BasicShapes/Cube.Cube is a StaticMesh, not a SoundWave)"));
    }

    TEST(ConstructorHelpersTest, ClassFinderTakesContentAndScriptPaths)
    {
        // The spellings are wrapped, bare, without the object name, where _C is implied, by script
        // path, and by class name alone. The last two drop the U that the C++ name carries.
        const char* Found[] = {
            "Class'/Game/Tests/TestContentThing.TestContentThing_C'",
            "/Game/Tests/TestContentThing.TestContentThing_C",
            "/Game/Tests/TestContentThing",
            "/Script/AssetTests.TestFinderUser",
            "TestFinderUser",
        };
        for (const char* Path : Found)
        {
            ConstructorHelpers::FClassFinder<UObject> Finder(Path);
            EXPECT_TRUE(Finder.Succeeded()) << Path;
        }
        FLogCapture Log;
        // The class is found here, but it does not derive from UStaticMesh, so a finder checks the
        // base as well as the name.
        ConstructorHelpers::FClassFinder<UStaticMesh> WrongBase(TEXT("Class'/Game/Tests/TestContentThing.TestContentThing_C'"));
        EXPECT_FALSE(WrongBase.Succeeded());
        EXPECT_TRUE(Log.Contains("is not a StaticMesh"));
        ConstructorHelpers::FClassFinder<UObject> Missing(TEXT("Class'/Game/Tests/Nothing.Nothing_C'"));
        EXPECT_FALSE(Missing.Succeeded());
        EXPECT_TRUE(Log.Contains("no class is registered as /Game/Tests/Nothing.Nothing_C"));
    }

    // Reflected object properties of asset classes take content paths as text and print
    // the path back, so levels and scripts can name meshes, materials and sounds.
    class FAssetTextTest : public FAssetRegistryTest
    {
    protected:
        void SetUp() override
        {
            FAssetRegistryTest::SetUp();
            Write("Lab/Desk.asset.json", R"({"class": "StaticMesh", "collision": [{"type": "box", "extent": [90, 40, 2.5]}]})");
            Write("Lab/Desk_Mat.asset.json", R"({"class": "Material"})");
            Write("Lab/Desk_Inst.asset.json", R"({"class": "MaterialInstanceConstant", "parent": "/Game/Lab/Desk_Mat.Desk_Mat"})");
            Write("Lab/Beep.asset.json", R"({"class": "SoundWave", "duration": 1})");
            Write("Lab/Broken.asset.json", "{\n  \"class\": \"StaticMesh\",\n  \"colision\": []\n}");
            // A folder inside the root that is a link to one outside it.
            Outside = Root.string() + "_outside";
            fs::create_directories(Outside);
            std::ofstream(Outside / "Stolen.asset.json") << R"({"class": "StaticMesh"})";
            // The target lies beside the root, not below it. The path /Game/Linked/Stolen.Stolen
            // looks ordinary as text, so the way out shows only when the path is resolved on disk.
            fs::create_directory_symlink(Outside, Root / "Linked");
            Holder = NewObject<UTestAssetHolder>();
        }
        void TearDown() override
        {
            Holder->MarkPendingKill();
            // Removing the root deletes the link but not what it points to, so this folder needs
            // its own removal.
            fs::remove_all(Outside);
            FAssetRegistryTest::TearDown();
        }
        FString Text(const char* Property) const
        {
            FString Out;
            EXPECT_TRUE(GetPropertyValueAsText(Holder, FName(Property), Out));
            return Out;
        }

        fs::path Outside;
        UTestAssetHolder* Holder = nullptr;
    };

    TEST_F(FAssetTextTest, ContentPathsSetAssetsAndPrintBack)
    {
        struct FCase
        {
            const char* Property;
            const char* Text;
            const char* Printed;
        };
        // The cases run in order on one Holder, so the checks after the loop see the last value of
        // each property: Mesh ends as None, Material as Desk_Inst. Short and wrapped paths print
        // in the full form, spaces around a path are dropped, and None inside a list keeps its
        // place.
        const FCase Cases[] = {
            {"Mesh", "StaticMesh'/Game/Lab/Desk.Desk'", "/Game/Lab/Desk.Desk"},
            {"Mesh", "/Game/Lab/Desk.Desk", "/Game/Lab/Desk.Desk"},
            {"Mesh", "/Game/Lab/Desk", "/Game/Lab/Desk.Desk"},
            // The wrapper is only read for its shape.
            {"Mesh", "Material'/Game/Lab/Desk.Desk'", "/Game/Lab/Desk.Desk"},
            {"Mesh", "None", "None"},
            {"Material", "Material'/Game/Lab/Desk_Mat.Desk_Mat'", "/Game/Lab/Desk_Mat.Desk_Mat"},
            {"Material", "MaterialInstanceConstant'/Game/Lab/Desk_Inst.Desk_Inst'", "/Game/Lab/Desk_Inst.Desk_Inst"},
            {"Sound", " /Game/Lab/Beep.Beep ", "/Game/Lab/Beep.Beep"},
            {"Materials", "(/Game/Lab/Desk_Mat.Desk_Mat,None,Material'/Game/Lab/Desk_Inst.Desk_Inst')",
                "(/Game/Lab/Desk_Mat.Desk_Mat,None,/Game/Lab/Desk_Inst.Desk_Inst)"},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            FString Error;
            ASSERT_TRUE(SetPropertyValueFromText(Holder, FName(Case.Property), Case.Text, &Error)) << *Error;
            const FString Printed = Text(Case.Property);
            EXPECT_EQ(Printed, FString(Case.Printed));
            // What is printed reads back as the same value.
            const FString Again = Printed;
            ASSERT_TRUE(SetPropertyValueFromText(Holder, FName(Case.Property), Again, &Error)) << *Error;
            EXPECT_EQ(Text(Case.Property), Printed);
        }
        EXPECT_EQ(Holder->Mesh, nullptr);
        EXPECT_EQ(Holder->Material, FAssetRegistry::Load<UMaterialInterface>("/Game/Lab/Desk_Inst.Desk_Inst"));
        EXPECT_EQ(Holder->Sound, FAssetRegistry::Load<USoundBase>("/Game/Lab/Beep.Beep"));
        ASSERT_EQ(Holder->Materials.Num(), 3);
        EXPECT_EQ(Holder->Materials[1], nullptr);
        // Objects that are no assets still print by name.
        Holder->Anything = Holder;
        EXPECT_EQ(Text("Anything"), Holder->GetName());
    }

    TEST_F(FAssetTextTest, AnAssetThatCannotBeHadIsAClearErrorAndChangesNothing)
    {
        UStaticMesh* Desk = FAssetRegistry::Load<UStaticMesh>("/Game/Lab/Desk.Desk");
        ASSERT_NE(Desk, nullptr);
        struct FCase
        {
            const char* Property;
            const char* Text;
            const char* Reason;
        };
        // The list case has a good path first and a bad one second, and the whole list has to be
        // refused. /Engine/Lab/Desk.Desk is looked up in an Engine folder below the root, so the
        // desk in Lab does not answer for it.
        const FCase Cases[] = {
            {"Mesh", "/Game/Lab/Nope.Nope", "no asset file Lab/Nope.asset.json"},
            {"Mesh", "StaticMesh'/Game/Lab/Beep.Beep'", "is a SoundWave, not a StaticMesh"},
            {"Mesh", "/Game/Lab/Broken.Broken", "Broken.asset.json:3: at /colision"},
            {"Mesh", "/Game/../Lab/Desk.Desk", "not a content path"},
            {"Mesh", "/Game/Lab/Desk.Other", "not a content path"},
            {"Mesh", "/Game/Linked/Stolen.Stolen", "leads outside the content root"},
            {"Mesh", "Class'/Game/Tests/TestContentThing.TestContentThing_C'", "names a class"},
            {"Mesh", "", "not a content path"},
            {"Material", "/Engine/Lab/Desk.Desk", "no asset file Engine/Lab/Desk.asset.json"},
            {"Materials", "(/Game/Lab/Desk_Mat.Desk_Mat,/Game/Lab/Gone.Gone)", "no asset file Lab/Gone.asset.json"},
            // Only asset classes are named by path; other objects belong to the code that owns them.
            {"Anything", "/Game/Lab/Desk.Desk", ""},
        };
        for (const FCase& Case : Cases)
        {
            SCOPED_TRACE(Case.Text);
            // These four are set afresh each time, so a change made by one case cannot hide in the
            // next. Materials starts with one entry, a count that neither an emptied list nor the
            // two-entry list of the Materials case would have.
            Holder->Mesh = Desk;
            Holder->Material = nullptr;
            Holder->Materials = {nullptr};
            Holder->Anything = Desk;
            FString Error;
            EXPECT_FALSE(SetPropertyValueFromText(Holder, FName(Case.Property), Case.Text, &Error));
            EXPECT_TRUE(Error.StartsWith(FString::Printf("TestAssetHolder.%s (", Case.Property))) << *Error;
            EXPECT_TRUE(Error.Contains(FString::Printf("cannot take the value \"%s\"", Case.Text), ESearchCase::CaseSensitive)) << *Error;
            EXPECT_TRUE(Error.Contains(Case.Reason, ESearchCase::CaseSensitive)) << *Error;
            EXPECT_EQ(Holder->Mesh, Desk);
            EXPECT_EQ(Holder->Material, nullptr);
            EXPECT_EQ(Holder->Materials.Num(), 1);
            EXPECT_EQ(Holder->Anything, Desk);
        }
    }
}
