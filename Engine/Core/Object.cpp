#include "Core/Object.h"
#include "Core/Class.h"
#include "Core/Package.h"
#include "Core/PooledMemory.h"
#include "Core/WeakObjectPtr.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FObjectSystem
{
    struct FItem
    {
        UObject* Object = nullptr;
        int32 Serial = 0;
    };
    struct FConstructParams
    {
        UClass* Class;
        UObject* Outer;
        FName Name;
        EObjectFlags Flags;
    };
    struct FKey
    {
        const UObject* Outer;
        FName Name;
        bool operator==(const FKey& O) const { return Outer == O.Outer && Name == O.Name; }
    };
    struct FKeyHash
    {
        size_t operator()(const FKey& K) const { return std::hash<const void*>()(K.Outer) * 31 + std::hash<FName>()(K.Name); }
    };

    std::vector<FItem> Items;
    std::vector<int32> FreeSlots;
    int32 NextSerial = 1;
    int32 NumLive = 0;
    // Live objects marked pending kill: a frame with none skips the collector's scan.
    int32 NumPendingKill = 0;
    std::unordered_map<FKey, UObject*, FKeyHash> ByName;
    std::vector<FConstructParams> ConstructionStack;
    std::vector<UClass*> ConstructorsRunning;

    static FObjectSystem& Get()
    {
        static FObjectSystem Instance;
        return Instance;
    }

    void Register(UObject* Object)
    {
        int32 Index;
        if (!FreeSlots.empty())
        {
            Index = FreeSlots.back();
            FreeSlots.pop_back();
        }
        else
        {
            Index = static_cast<int32>(Items.size());
            Items.emplace_back();
        }
        Items[size_t(Index)] = {Object, NextSerial++};
        Object->InternalIndex = Index;
        ByName[{Object->Outer, Object->Name}] = Object;
        ++NumLive;
    }

    void Unregister(UObject* Object)
    {
        if (Object->InternalIndex == INDEX_NONE)
        {
            return;
        }
        const auto It = ByName.find({Object->Outer, Object->Name});
        if (It != ByName.end() && It->second == Object)
        {
            ByName.erase(It);
        }
        Items[size_t(Object->InternalIndex)] = {};
        FreeSlots.push_back(Object->InternalIndex);
        Object->InternalIndex = INDEX_NONE;
        --NumLive;
        if (Object->bPendingKill)
        {
            --NumPendingKill;
        }
    }

    UObject* FindInOuter(const UObject* Outer, FName Name) const
    {
        const auto It = ByName.find({Outer, Name});
        return It == ByName.end() ? nullptr : It->second;
    }

    static void BuildReflectionFor(UClass* Class) { Class->BuildReflection(); }
    static UObject*& DefaultObjectOf(UClass* Class) { return Class->ClassDefaultObject; }
    static int32& NameCounterOf(UClass* Class) { return Class->UniqueNameCounter; }
    static UObject* (*ConstructorOf(UClass* Class))() { return Class->ClassConstructor; }

    // Frees the given objects: BeginDestroy on each, then delete, the newest first.
    void Destroy(std::vector<UObject*> Doomed)
    {
        std::sort(Doomed.begin(), Doomed.end(), [](UObject* A, UObject* B) {
            return A->GetUniqueID() > B->GetUniqueID();
        });
        for (UObject* Object : Doomed)
        {
            Object->SetFlags(RF_BeginDestroyed);
            Object->BeginDestroy();
        }
        for (UObject* Object : Doomed)
        {
            if (Object->HasAnyFlags(RF_ClassDefaultObject) && DefaultObjectOf(Object->Class) == Object)
            {
                DefaultObjectOf(Object->Class) = nullptr;
            }
            delete Object;
        }
    }
};

namespace
{
bool IsDeadOrInsideDead(const UObject* Object, const std::unordered_set<const UObject*>& Dead)
{
    for (const UObject* O = Object; O; O = O->GetOuter())
    {
        if (Dead.count(O)) return true;
    }
    return false;
}
}

// --- UObject ---

UObject::UObject()
{
    FObjectSystem& S = FObjectSystem::Get();
    checkf(!S.ConstructionStack.empty(), TEXT("Objects are made with NewObject or CreateDefaultSubobject, never with new or on the stack"));
    const FObjectSystem::FConstructParams Params = S.ConstructionStack.back();
    S.ConstructionStack.pop_back();
    Class = Params.Class;
    Outer = Params.Outer;
    Name = Params.Name;
    Flags = Params.Flags;
    S.Register(this);
}

UObject::~UObject()
{
    FObjectSystem::Get().Unregister(this);
}

void* UObject::operator new(size_t Size)
{
    void* Memory = FPooledMemory::Allocate(Size);
    std::memset(Memory, 0, Size);
    return Memory;
}

void UObject::operator delete(void* Ptr, size_t Size)
{
    FPooledMemory::Free(Ptr, Size);
}

FString UObject::GetPathName() const
{
    if (!Outer)
    {
        return GetName();
    }
    const bool bSubobjectOfTopLevel = Outer->GetOuter() && !Outer->GetOuter()->GetOuter();
    return Outer->GetPathName() + (bSubobjectOfTopLevel ? ":" : ".") + GetName();
}

UPackage* UObject::GetOutermost() const
{
    const UObject* Top = this;
    while (Top->GetOuter()) Top = Top->GetOuter();
    return Cast<UPackage>(const_cast<UObject*>(Top));
}

UWorld* UObject::GetWorld() const
{
    return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::MarkPendingKill()
{
    checkf(!HasAnyFlags(RF_ClassDefaultObject), TEXT("Class default object %s cannot be destroyed"), *GetName());
    if (!bPendingKill)
    {
        bPendingKill = true;
        ++FObjectSystem::Get().NumPendingKill;
    }
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return SomeBase && Class && Class->IsChildOf(SomeBase);
}

UFunction* UObject::FindFunction(FName FunctionName) const
{
    return Class ? Class->FindFunctionByName(FunctionName) : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    checkf(Function, TEXT("ProcessEvent on %s with no function"), *GetName());
    const UClass* Owner = Function->GetOwnerClass();
    checkf(IsA(Owner) || Class->ImplementsInterface(Owner), TEXT("ProcessEvent: %s is not a %s, cannot run %s"), *GetName(),
           *Owner->GetName(), *Function->GetName());
    checkf(Parms || Function->GetParmsSize() == 0, TEXT("ProcessEvent: %s needs a parameter block"), *Function->GetName());
    Function->Invoke(this, Parms);
}

void* UObject::GetInterfaceAddress(UClass* InterfaceClass) const
{
    return Class ? Class->GetInterfaceAddress(const_cast<UObject*>(this), InterfaceClass) : nullptr;
}

// --- Construction ---

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UClass* RequiredBase)
{
    checkf(Class, TEXT("NewObject with a null class"));
    checkf(!RequiredBase || Class->IsChildOf(RequiredBase), TEXT("NewObject: class %s is not a %s"), *Class->GetName(),
           *RequiredBase->GetName());
    FObjectSystem& S = FObjectSystem::Get();
    FObjectSystem::BuildReflectionFor(Class);
    const bool bDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    checkf(FObjectSystem::ConstructorOf(Class) && (bDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract)),
           TEXT("Class %s is abstract and cannot be instantiated"), *Class->GetName());
    if (!Outer && Class != UPackage::StaticClass())
    {
        Outer = GetTransientPackage();
    }
    checkf(bDefaultObject || !Class->GetClassWithin() || Outer->IsA(Class->GetClassWithin()), TEXT("Object of class %s must be inside a %s, not %s"),
           *Class->GetName(), *Class->GetClassWithin()->GetName(), *Outer->GetPathName());
    if (Name.IsNone())
    {
        int32& Counter = FObjectSystem::NameCounterOf(Class);
        do
        {
            Name = FName(FString::Printf("%s_%d", *Class->GetName(), Counter++));
        } while (S.FindInOuter(Outer, Name));
    }
    else
    {
        // An object already marked for destruction gives its name up to the new one, so parts
        // rebuilt every frame can keep their names before the collector has run.
        const UObject* Existing = S.FindInOuter(Outer, Name);
        checkf(!Existing || Existing->IsPendingKill(), TEXT("An object named %s already exists in %s"), *Name.ToString(),
               Outer ? *Outer->GetPathName() : "(none)");
    }
    const size_t Depth = S.ConstructionStack.size();
    S.ConstructionStack.push_back({Class, Outer, Name, Flags});
    S.ConstructorsRunning.push_back(Class);
    UObject* Object = FObjectSystem::ConstructorOf(Class)();
    S.ConstructorsRunning.pop_back();
    checkf(S.ConstructionStack.size() == Depth, TEXT("Construction of %s did not run UObject's constructor"), *Name.ToString());
    Object->PostInitProperties();
    return Object;
}

UClass* GetClassUnderConstruction()
{
    const FObjectSystem& S = FObjectSystem::Get();
    return S.ConstructorsRunning.empty() ? nullptr : S.ConstructorsRunning.back();
}

UObject* CreateDefaultSubobjectImpl(UObject* Owner, UClass* Class, FName SubobjectName, bool bTransient)
{
    checkf(Owner, TEXT("CreateDefaultSubobject without an owner"));
    checkf(!SubobjectName.IsNone(), TEXT("Default subobjects of %s need a name"), *Owner->GetName());
    checkf(!FObjectSystem::Get().FindInOuter(Owner, SubobjectName), TEXT("Default subobject %s %s already exists for %s."),
           *Class->GetName(), *SubobjectName.ToString(), *Owner->GetPathName());
    EObjectFlags Flags = RF_DefaultSubObject;
    if (Owner->IsTemplate()) Flags = Flags | RF_ArchetypeObject;
    if (bTransient) Flags = Flags | RF_Transient;
    return StaticConstructObject(Class, Owner, SubobjectName, Flags, Class);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    if (!ClassDefaultObject && bCreateIfNeeded && ClassConstructor)
    {
        if (SuperClass)
        {
            SuperClass->GetDefaultObject(true);
        }
        ClassDefaultObject =
            StaticConstructObject(this, GetOuterUPackage(), FName(FString("Default__") + GetName()), RF_ClassDefaultObject | RF_Public, this);
    }
    return ClassDefaultObject;
}

void CastCheckedFailed(const UObject* Obj, const std::type_info& To)
{
    FDebug::AssertFailedf("CastChecked", __FILE__, __LINE__, "Cast of %s to %s failed", Obj ? *Obj->GetPathName() : "nullptr",
                          *DemangledTypeName(To));
}

// --- Registry queries ---

UObject* StaticFindObjectFast(UClass* Class, UObject* Outer, FName Name)
{
    FObjectSystem& S = FObjectSystem::Get();
    if (Outer)
    {
        UObject* Found = S.FindInOuter(Outer, Name);
        return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
    }
    for (const FObjectSystem::FItem& Item : S.Items)
    {
        if (Item.Object && Item.Object->GetFName() == Name && (!Class || Item.Object->IsA(Class))) return Item.Object;
    }
    return nullptr;
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& OutObjects, bool bIncludeNestedObjects)
{
    for (const FObjectSystem::FItem& Item : FObjectSystem::Get().Items)
    {
        if (!Item.Object) continue;
        for (const UObject* O = Item.Object->GetOuter(); O; O = bIncludeNestedObjects ? O->GetOuter() : nullptr)
        {
            if (O == Outer)
            {
                OutObjects.Add(Item.Object);
                break;
            }
        }
    }
}

int32 GetNumObjects()
{
    return FObjectSystem::Get().NumLive;
}

// --- Collector ---

void CollectGarbage()
{
    FObjectSystem& S = FObjectSystem::Get();
    if (S.NumPendingKill == 0)
    {
        return;
    }
    std::unordered_set<const UObject*> Dead;
    for (const FObjectSystem::FItem& Item : S.Items)
    {
        if (Item.Object && Item.Object->IsPendingKill()) Dead.insert(Item.Object);
    }
    if (Dead.empty())
    {
        return;
    }
    std::vector<UObject*> Doomed;
    std::vector<UObject*> Survivors;
    for (const FObjectSystem::FItem& Item : S.Items)
    {
        if (!Item.Object) continue;
        if (IsDeadOrInsideDead(Item.Object, Dead))
        {
            Doomed.push_back(Item.Object);
        }
        else
        {
            Survivors.push_back(Item.Object);
        }
    }
    Dead.insert(Doomed.begin(), Doomed.end());
    for (UObject* Object : Survivors)
    {
        for (const UClass* C = Object->GetClass(); C; C = C->GetSuperClass())
        {
            for (const FProperty* Property : C->GetOwnProperties())
            {
                Property->GetType()->NullReferencesTo(Property->ContainerPtrToValuePtr(static_cast<void*>(Object)), Dead);
            }
        }
    }
    S.Destroy(std::move(Doomed));
}

void ShutdownObjectSystem()
{
    FObjectSystem& S = FObjectSystem::Get();
    std::vector<UObject*> All;
    for (const FObjectSystem::FItem& Item : S.Items)
    {
        if (Item.Object) All.push_back(Item.Object);
    }
    S.Destroy(std::move(All));
    S.Items.clear();
    S.FreeSlots.clear();
}

// --- Weak pointers ---

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
    if (Object && Object->GetUniqueID() != INDEX_NONE)
    {
        ObjectIndex = Object->GetUniqueID();
        SerialNumber = FObjectSystem::Get().Items[size_t(ObjectIndex)].Serial;
    }
    else
    {
        Reset();
    }
    return *this;
}

UObject* FWeakObjectPtr::GetEvenIfPendingKill() const
{
    const FObjectSystem& S = FObjectSystem::Get();
    if (ObjectIndex < 0 || size_t(ObjectIndex) >= S.Items.size())
    {
        return nullptr;
    }
    const FObjectSystem::FItem& Item = S.Items[size_t(ObjectIndex)];
    return Item.Serial == SerialNumber ? Item.Object : nullptr;
}

UObject* FWeakObjectPtr::Get() const
{
    UObject* Object = GetEvenIfPendingKill();
    return Object && !Object->IsPendingKill() ? Object : nullptr;
}

IMPLEMENT_CLASS(UObject, "/Script/CoreUObject")
void UObject::RegisterReflection(TClassBuilder<UObject>&) {}
