/*
 * Keeps the live objects in a table of numbered slots and takes them from construction to
 * destruction. StaticConstructObject pushes the parameters that UObject's constructor pops; that
 * constructor enters the object in the slot table, its outer's list, its class's list and the name
 * map, and the destructor takes it out again. Objects die by request, not for want of references:
 * MarkPendingKill queues one, and CollectGarbage takes the queue with everything inside it, nulls
 * the survivors' reflected pointers to them, then frees them. Weak pointers look up a slot index
 * and serial in the same table.
 */
#include "Core/Object.h"
#include "Core/Class.h"
#include "Core/Package.h"
#include "Core/WeakObjectPtr.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

struct FObjectSystem
{
    struct FItem
    {
        UObject* Object = nullptr;
        int32 Serial = 0;
        // The objects this one is the outer of, listed through their items; the collector
        // finds what is inside a destroyed object from here, without looking at the rest.
        int32 FirstInner = INDEX_NONE;
        int32 NextSibling = INDEX_NONE;
        int32 PrevSibling = INDEX_NONE;
        int32 OuterItem = INDEX_NONE;
        // Where the object stands in its class's list.
        int32 ClassSlot = INDEX_NONE;
    };
    // What StaticConstructObject hands to UObject's constructor; it goes by way of
    // ConstructionStack because the class's constructor function takes no arguments.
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
    // A reflected object reference of a class, its own or inherited, and the class of what
    // it can point to (for an array, of its elements).
    struct FReferenceField
    {
        const FProperty* Property;
        const UClass* Pointee;
    };
    // The live objects of exactly one class, and where their references are. The collector
    // visits only the classes whose references can point to what it destroys.
    struct FClassObjects
    {
        std::vector<UObject*> Objects;
        std::vector<FReferenceField> References;
    };

    std::vector<FItem> Items;
    std::vector<int32> FreeSlots;
    int32 NextSerial = 1;
    int32 NumLive = 0;
    // Marked pending kill since the last collection: a frame that marked none collects nothing.
    std::vector<UObject*> Marked;
    // Holds one object per outer and name. When a marked object's name is taken over, the entry
    // moves to the new object and the old one can no longer be found through it.
    std::unordered_map<FKey, UObject*, FKeyHash> ByName;
    std::unordered_map<const UClass*, FClassObjects> ByClass;
    // The classes that have a reflected object reference, in the order their first object came.
    std::vector<std::pair<const UClass*, FClassObjects*>> HolderClasses;
    // A reference field of a holder class, by the class's place in HolderClasses.
    struct FReach
    {
        int32 Holder;
        const FProperty* Property;
        bool operator<(const FReach& O) const { return Holder < O.Holder || (Holder == O.Holder && Property < O.Property); }
        bool operator==(const FReach& O) const = default;
    };
    // Per doomed class, the fields that can hold it; dropped whenever a new holder class comes.
    std::unordered_map<const UClass*, std::vector<FReach>> Reaches;
    std::vector<FConstructParams> ConstructionStack;
    // Separate from ConstructionStack, whose entry is gone once UObject's constructor has run;
    // this one lasts until the whole constructor returns. If A's constructor creates a B, the list
    // is A, B during B's constructor and A again afterwards.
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
        FItem& Item = Items[size_t(Index)];
        // The assignment also sets every link back to INDEX_NONE. The serial is new on each
        // registration, so a reused slot can be told from its former tenant.
        Item = {Object, NextSerial++};
        Object->InternalIndex = Index;
        if (Object->Outer && Object->Outer->InternalIndex != INDEX_NONE)
        {
            FItem& Outer = Items[size_t(Object->Outer->InternalIndex)];
            Item.OuterItem = Object->Outer->InternalIndex;
            Item.NextSibling = Outer.FirstInner;
            if (Outer.FirstInner != INDEX_NONE)
            {
                Items[size_t(Outer.FirstInner)].PrevSibling = Index;
            }
            Outer.FirstInner = Index;
        }
        std::vector<UObject*>& OfClass = ObjectsOf(Object->Class).Objects;
        Item.ClassSlot = static_cast<int32>(OfClass.size());
        OfClass.push_back(Object);
        ByName[{Object->Outer, Object->Name}] = Object;
        ++NumLive;
    }

    void Unregister(UObject* Object)
    {
        const int32 Index = Object->InternalIndex;
        if (Index == INDEX_NONE)
        {
            return;
        }
        const auto It = ByName.find({Object->Outer, Object->Name});
        // The entry may by now belong to a newer object that took over this one's name while it
        // was pending kill; erasing it then would hide the newer one.
        if (It != ByName.end() && It->second == Object)
        {
            ByName.erase(It);
        }
        FItem& Item = Items[size_t(Index)];
        // Out of its outer's list; what is still inside it has no outer's list from now on.
        if (Item.PrevSibling != INDEX_NONE)
        {
            Items[size_t(Item.PrevSibling)].NextSibling = Item.NextSibling;
        }
        else if (Item.OuterItem != INDEX_NONE)
        {
            Items[size_t(Item.OuterItem)].FirstInner = Item.NextSibling;
        }
        if (Item.NextSibling != INDEX_NONE)
        {
            Items[size_t(Item.NextSibling)].PrevSibling = Item.PrevSibling;
        }
        for (int32 Inner = Item.FirstInner; Inner != INDEX_NONE;)
        {
            FItem& Orphan = Items[size_t(Inner)];
            Inner = Orphan.NextSibling;
            Orphan.OuterItem = Orphan.PrevSibling = Orphan.NextSibling = INDEX_NONE;
        }
        std::vector<UObject*>& OfClass = ByClass[Object->Class].Objects;
        UObject* Last = OfClass.back();
        // The last object of the class moves into the gap, so the cost does not grow with the
        // list: taking A out of A, B, C leaves C, B and C's ClassSlot becomes 0. When the object
        // is itself the last, these writes change nothing and pop_back removes it.
        OfClass[size_t(Item.ClassSlot)] = Last;
        Items[size_t(Last->InternalIndex)].ClassSlot = Item.ClassSlot;
        OfClass.pop_back();
        // The serial drops to 0, below the first one handed out, so weak pointers to this object
        // stop matching at once, even before the slot is reused.
        Item = {};
        FreeSlots.push_back(Index);
        Object->InternalIndex = INDEX_NONE;
        --NumLive;
        // BeginDestroy can mark an object that is already in the batch being freed. Left in
        // Marked, its address would be read by the next collection after the memory is gone.
        if (Object->bPendingKill && !Marked.empty())
        {
            // Marked while the collector was freeing what it is inside of.
            if (const auto Mark = std::find(Marked.begin(), Marked.end(), Object); Mark != Marked.end())
            {
                Marked.erase(Mark);
            }
        }
    }

    UObject* FindInOuter(const UObject* Outer, FName Name) const
    {
        const auto It = ByName.find({Outer, Name});
        return It == ByName.end() ? nullptr : It->second;
    }

    // Every object inside Outer (with bNested, also inside those), in index order.
    void InnersOf(const UObject* Outer, bool bNested, std::vector<UObject*>& Out) const
    {
        if (Outer->InternalIndex == INDEX_NONE)
        {
            return;
        }
        // Out may already have entries; only those appended here are sorted. The sort is needed
        // because each sibling list runs from the last registered to the first.
        const size_t First = Out.size();
        std::vector<int32> Pending{Outer->InternalIndex};
        while (!Pending.empty())
        {
            const int32 Index = Pending.back();
            Pending.pop_back();
            for (int32 Inner = Items[size_t(Index)].FirstInner; Inner != INDEX_NONE; Inner = Items[size_t(Inner)].NextSibling)
            {
                Out.push_back(Items[size_t(Inner)].Object);
                if (bNested)
                {
                    Pending.push_back(Inner);
                }
            }
        }
        std::sort(Out.begin() + std::ptrdiff_t(First), Out.end(), [](const UObject* A, const UObject* B) {
            return A->InternalIndex < B->InternalIndex;
        });
    }

    // The entry of a class; made with its first object, when the class's reflection is complete.
    FClassObjects& ObjectsOf(const UClass* Class)
    {
        const auto [It, bNew] = ByClass.try_emplace(Class);
        FClassObjects& Group = It->second;
        if (bNew)
        {
            for (const UClass* C = Class; C; C = C->GetSuperClass())
            {
                for (const FProperty* Property : C->GetOwnProperties())
                {
                    const FPropertyType* Type = Property->GetType();
                    while (Type->Kind == EPropertyKind::Array)
                    {
                        Type = Type->GetInner();
                    }
                    if (Type->Kind == EPropertyKind::Object)
                    {
                        Group.References.push_back({Property, Type->GetObjectClass()});
                    }
                }
            }
            if (!Group.References.empty())
            {
                // The stored address stays good because unordered_map does not move its elements
                // when it rehashes. The cached reaches are dropped since they were worked out
                // without this class's fields.
                HolderClasses.emplace_back(Class, &Group);
                Reaches.clear();
            }
        }
        return Group;
    }

    // The marked objects and everything inside them, flagged and bounded for the pointer test.
    void TakeDoomed(std::vector<UObject*>& Doomed, FDoomedObjects& Bounds)
    {
        std::vector<UObject*> Pending;
        Pending.swap(Marked);
        while (!Pending.empty())
        {
            UObject* Object = Pending.back();
            Pending.pop_back();
            // The flag doubles as the visited mark: an object marked itself and also inside
            // another marked one is pushed twice but taken once. NullReferencesTo later reads it
            // to tell doomed objects from survivors.
            if (Object->HasAnyFlags(RF_Unreachable))
            {
                continue;
            }
            Object->SetFlags(RF_Unreachable);
            Doomed.push_back(Object);
            const uintptr_t Address = reinterpret_cast<uintptr_t>(Object);
            Bounds.Lowest = std::min(Bounds.Lowest, Address);
            Bounds.Highest = std::max(Bounds.Highest, Address);
            for (int32 Inner = Items[size_t(Object->InternalIndex)].FirstInner; Inner != INDEX_NONE; Inner = Items[size_t(Inner)].NextSibling)
            {
                Pending.push_back(Items[size_t(Inner)].Object);
            }
        }
    }

    // The references that can hold an object of Class (declared as it or one of its bases),
    // holder by holder in HolderClasses order. Worked out on the class's first collection and
    // kept until a new holder class comes, since a class's fields are fixed by its first object.
    const std::vector<FReach>& ReachOf(const UClass* Class)
    {
        const auto [It, bNew] = Reaches.try_emplace(Class);
        if (bNew)
        {
            for (size_t Holder = 0; Holder < HolderClasses.size(); ++Holder)
            {
                for (const FReferenceField& Field : HolderClasses[Holder].second->References)
                {
                    if (Class->IsChildOf(Field.Pointee))
                    {
                        It->second.push_back({int32(Holder), Field.Property});
                    }
                }
            }
        }
        return It->second;
    }

    // Nulls the reflected pointers of the survivors that name one of Doomed. Only the fields
    // that can hold one of the doomed classes are looked at.
    void NullReferencesTo(const std::vector<UObject*>& Doomed, const FDoomedObjects& Bounds)
    {
        std::vector<const UClass*> Classes;
        for (const UObject* Object : Doomed)
        {
            if (std::find(Classes.begin(), Classes.end(), Object->Class) == Classes.end())
            {
                Classes.push_back(Object->Class);
            }
        }
        // Doomed must not be empty here, which CollectGarbage sees to by returning early when
        // nothing is marked. The pointer stays valid while ReachOf adds other classes to Reaches.
        const std::vector<FReach>* Fields = &ReachOf(Classes.front());
        std::vector<FReach> Merged;
        if (Classes.size() > 1)
        {
            // A field that can hold more than one of the classes is visited once.
            for (const UClass* Class : Classes)
            {
                const std::vector<FReach>& More = ReachOf(Class);
                Merged.insert(Merged.end(), More.begin(), More.end());
            }
            // Sorting puts equal entries side by side for unique and restores the grouping by
            // holder that appending list after list broke.
            std::sort(Merged.begin(), Merged.end());
            Merged.erase(std::unique(Merged.begin(), Merged.end()), Merged.end());
            Fields = &Merged;
        }
        for (auto Field = Fields->begin(); Field != Fields->end();)
        {
            // Field to Next is the run of fields of one holder class, so its objects are walked
            // once for all of them. Entries (0,p), (0,q), (2,r) give two runs, one for holder 0
            // and one for holder 2.
            const auto Next = std::find_if(Field, Fields->end(), [&](const FReach& R) { return R.Holder != Field->Holder; });
            for (UObject* Object : HolderClasses[size_t(Field->Holder)].second->Objects)
            {
                // A doomed holder is freed in the same collection, so its own pointers are left as
                // they are.
                if (Object->HasAnyFlags(RF_Unreachable))
                {
                    continue;
                }
                for (auto It = Field; It != Next; ++It)
                {
                    It->Property->GetType()->NullReferencesTo(It->Property->ContainerPtrToValuePtr(static_cast<void*>(Object)), Bounds);
                }
            }
            Field = Next;
        }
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
        // BeginDestroy runs on the whole batch before this function's first delete, so during it
        // the batch's other objects are still allocated.
        for (UObject* Object : Doomed)
        {
            Object->SetFlags(RF_BeginDestroyed);
            Object->BeginDestroy();
        }
        for (UObject* Object : Doomed)
        {
            // The class must not go on pointing at a freed default object; with the pointer null,
            // GetDefaultObject can build a new one when next asked to.
            if (Object->HasAnyFlags(RF_ClassDefaultObject) && DefaultObjectOf(Object->Class) == Object)
            {
                DefaultObjectOf(Object->Class) = nullptr;
            }
            delete Object;
        }
    }
};

// --- UObject ---

UObject::UObject()
{
    FObjectSystem& S = FObjectSystem::Get();
    checkf(!S.ConstructionStack.empty(), TEXT("Objects are made with NewObject or CreateDefaultSubobject, never with new or on the stack"));
    // Copied and popped before the derived constructors go on, as those may create subobjects that
    // push parameters of their own. Being the base, this constructor runs first, so Class, Outer
    // and Name are already set in a derived constructor's body.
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
    void* Memory = ::operator new(Size);
    std::memset(Memory, 0, Size);
    return Memory;
}

void UObject::operator delete(void* Ptr)
{
    ::operator delete(Ptr);
}

FString UObject::GetPathName() const
{
    if (!Outer)
    {
        return GetName();
    }
    // A colon separates an object directly inside a package from what it contains, dots are used
    // elsewhere: for C in B in A in package P the result is P.A:B.C.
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
    // Only queues the object; it stays allocated until CollectGarbage frees it. The flag keeps a
    // second call from queuing it twice.
    if (!bPendingKill)
    {
        bPendingKill = true;
        FObjectSystem::Get().Marked.push_back(this);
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
    // Has to come before construction: registering the class's first object reads its properties
    // once, and fields added later would be missed by the collector.
    FObjectSystem::BuildReflectionFor(Class);
    const bool bDefaultObject = (Flags & RF_ClassDefaultObject) != 0;
    checkf(FObjectSystem::ConstructorOf(Class) && (bDefaultObject || !Class->HasAnyClassFlags(CLASS_Abstract)),
           TEXT("Class %s is abstract and cannot be instantiated"), *Class->GetName());
    // Only a UPackage may go without an outer; anything else made without one lands in the
    // transient package.
    if (!Outer && Class != UPackage::StaticClass())
    {
        Outer = GetTransientPackage();
    }
    checkf(bDefaultObject || !Class->GetClassWithin() || Outer->IsA(Class->GetClassWithin()), TEXT("Object of class %s must be inside a %s, not %s"),
           *Class->GetName(), *Class->GetClassWithin()->GetName(), *Outer->GetPathName());
    if (Name.IsNone())
    {
        // The counter belongs to the class, not the outer, and goes up on every try: for a class
        // Foo with the counter at 3 and Foo_3 taken, the new object is Foo_4 and the counter ends
        // at 5. A name held by an object pending kill counts as taken here.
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
    // UObject's constructor pops the entry pushed above, and nested constructions pop their own,
    // so the depth must be back where it was.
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
    // Stricter than StaticConstructObject: a name held by an object pending kill is refused too.
    checkf(!FObjectSystem::Get().FindInOuter(Owner, SubobjectName), TEXT("Default subobject %s %s already exists for %s."),
           *Class->GetName(), *SubobjectName.ToString(), *Owner->GetPathName());
    EObjectFlags Flags = RF_DefaultSubObject;
    if (Owner->IsTemplate()) Flags = Flags | RF_ArchetypeObject;
    if (bTransient) Flags = Flags | RF_Transient;
    return StaticConstructObject(Class, Owner, SubobjectName, Flags, Class);
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    // Without a default object yet, the result is null if the caller did not ask for creation or
    // the class has no constructor function. The superclass is asked for its object first, so
    // default objects are made from base to derived.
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
        // With an outer, one map lookup decides: if the object of that name is of another class,
        // the answer is null. Without one, the slots are scanned and the lowest-numbered match
        // wins. Objects pending kill can be returned either way.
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
    // A null outer yields nothing; it does not mean the objects without an outer. Results are
    // appended to what OutObjects holds.
    if (!Outer)
    {
        return;
    }
    std::vector<UObject*> Found;
    FObjectSystem::Get().InnersOf(Outer, bIncludeNestedObjects, Found);
    for (UObject* Object : Found)
    {
        OutObjects.Add(Object);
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
    if (S.Marked.empty())
    {
        return;
    }
    std::vector<UObject*> Doomed;
    FDoomedObjects Bounds;
    // The order matters: TakeDoomed sets the flags and bounds that NullReferencesTo works by, and
    // pointers must be nulled before their targets are freed. Marked is emptied in the first step,
    // so objects outside the batch that BeginDestroy marks wait for the next collection.
    S.TakeDoomed(Doomed, Bounds);
    S.NullReferencesTo(Doomed, Bounds);
    S.Destroy(std::move(Doomed));
}

void ShutdownObjectSystem()
{
    FObjectSystem& S = FObjectSystem::Get();
    // Gathered into a separate list first because each delete changes the slot table. Default
    // objects are included, and no references are nulled since the holders go too.
    std::vector<UObject*> All;
    for (const FObjectSystem::FItem& Item : S.Items)
    {
        if (Item.Object) All.push_back(Item.Object);
    }
    S.Marked.clear();
    S.Destroy(std::move(All));
    // Cleared only after Destroy, since the destructors still work on these tables. NextSerial
    // carries on from where it was, so weak pointers set earlier do not match objects made
    // afterwards.
    S.Items.clear();
    S.FreeSlots.clear();
    S.ByClass.clear();
    S.HolderClasses.clear();
    S.Reaches.clear();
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
    // If slot 5 held serial 12 when the pointer was set and now holds serial 40, the object is
    // gone and another has the slot, so the result is null.
    return Item.Serial == SerialNumber ? Item.Object : nullptr;
}

UObject* FWeakObjectPtr::Get() const
{
    UObject* Object = GetEvenIfPendingKill();
    // Marked objects count as gone at once, before they are collected.
    return Object && !Object->IsPendingKill() ? Object : nullptr;
}

IMPLEMENT_CLASS(UObject, "/Script/CoreUObject")
void UObject::RegisterReflection(TClassBuilder<UObject>&) {}
