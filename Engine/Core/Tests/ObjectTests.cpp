/*
 * Tests the object system: class defaults, names and outers, casts, the collector, packages and
 * class lookup. The small classes at the top each show one trait, such as a counted constructor,
 * an abstract class, a required outer or a pointer of an exact type, and register it through
 * RegisterReflection. Objects are freed in two steps, MarkPendingKill() and then CollectGarbage(),
 * and what may still be read between the two is a large part of what is tested. Tests share one
 * object table, so they clean up after themselves and compare object counts with a number taken
 * beforehand.
 */
#include "CoreMinimal.h"
#include "Core/EngineLoop.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace
{
int32 GCountedConstructions = 0;
int32 GDestroyed = 0;
}

// Only this file makes instances of it, so its constructor count is known.
class UObjTestCounted : public UObject
{
    GENERATED_BODY(UObjTestCounted, UObject)
public:
    // Also runs for the derived classes, so their instances and defaults raise the count and get a
    // Part of their own.
    UObjTestCounted()
    {
        ++GCountedConstructions;
        Part = CreateDefaultSubobject<UObject>(TEXT("Part"));
    }
    // Part is a plain UObject and does not come through here, so freeing one counted object adds 1
    // although two objects go.
    void BeginDestroy() override { ++GDestroyed; }
    UObject* Part = nullptr;
    UObject* Unset;   // no initialiser on purpose: object memory starts zeroed
    UObjTestCounted* Friend = nullptr;
    TArray<UObjTestCounted*> Crowd;
    TArray<TArray<UObject*>> Nested;
    // Not registered below: the tests expect a weak pointer to notice by itself that its object is
    // gone, whereas the registered pointers are nulled by the collector.
    TWeakObjectPtr<UObjTestCounted> Weak;
};
IMPLEMENT_CLASS(UObjTestCounted, "/Script/PelmoraTests")
void UObjTestCounted::RegisterReflection(TClassBuilder<UObjTestCounted>& C)
{
    REFLECT_PROPERTY(C, Part);
    REFLECT_PROPERTY(C, Unset);
    REFLECT_PROPERTY(C, Friend);
    REFLECT_PROPERTY(C, Crowd);
    REFLECT_PROPERTY(C, Nested);
}

class UObjTestDerived : public UObjTestCounted
{
    GENERATED_BODY(UObjTestDerived, UObjTestCounted)
};
IMPLEMENT_CLASS(UObjTestDerived, "/Script/PelmoraTests")
void UObjTestDerived::RegisterReflection(TClassBuilder<UObjTestDerived>& C)
{
    // Sets values that UObjTestDerivedAgain, which registers nothing, is expected to inherit.
    C.ClassFlags(CLASS_NotPlaceable).Config("Game");
}

// The pure virtual function makes instances impossible. No class flag is registered for it, yet
// the tests expect CLASS_Abstract and no default object.
class UObjTestAbstract : public UObject
{
    GENERATED_BODY(UObjTestAbstract, UObject)
public:
    virtual void Must() = 0;
};
IMPLEMENT_CLASS(UObjTestAbstract, "/Script/PelmoraTests")
void UObjTestAbstract::RegisterReflection(TClassBuilder<UObjTestAbstract>&) {}

class UObjTestDerivedAgain : public UObjTestDerived
{
    GENERATED_BODY(UObjTestDerivedAgain, UObjTestDerived)
};
IMPLEMENT_CLASS(UObjTestDerivedAgain, "/Script/PelmoraTests")
void UObjTestDerivedAgain::RegisterReflection(TClassBuilder<UObjTestDerivedAgain>&) {}

// Objects of UObjTestKept (and of its subclass) live only inside a UObjTestKeeper.
class UObjTestKeeper : public UObject
{
    GENERATED_BODY(UObjTestKeeper, UObject)
};
IMPLEMENT_CLASS(UObjTestKeeper, "/Script/PelmoraTests")
void UObjTestKeeper::RegisterReflection(TClassBuilder<UObjTestKeeper>&) {}

class UObjTestKept : public UObject
{
    GENERATED_BODY(UObjTestKept, UObject)
};
IMPLEMENT_CLASS(UObjTestKept, "/Script/PelmoraTests")
void UObjTestKept::RegisterReflection(TClassBuilder<UObjTestKept>& C)
{
    // Instances must have a UObjTestKeeper as their outer. UObjTestKeptMore registers nothing and
    // is held to the same rule.
    C.Within<UObjTestKeeper>();
}

class UObjTestKeptMore : public UObjTestKept
{
    GENERATED_BODY(UObjTestKeptMore, UObjTestKept)
};
IMPLEMENT_CLASS(UObjTestKeptMore, "/Script/PelmoraTests")
void UObjTestKeptMore::RegisterReflection(TClassBuilder<UObjTestKeptMore>&) {}

// Marks another object while the collector frees it.
class UObjTestMarker : public UObject
{
    GENERATED_BODY(UObjTestMarker, UObject)
public:
    void BeginDestroy() override
    {
        // Null for the class default and until a test sets it. ToMark is not registered for
        // reflection, and it must still name a live object when the marker is destroyed.
        if (ToMark)
        {
            ToMark->MarkPendingKill();
        }
    }
    UObject* ToMark = nullptr;
};
IMPLEMENT_CLASS(UObjTestMarker, "/Script/PelmoraTests")
void UObjTestMarker::RegisterReflection(TClassBuilder<UObjTestMarker>&) {}

// For tests that must not touch the constructor count above.
class UObjTestOwner : public UObject
{
    GENERATED_BODY(UObjTestOwner, UObject)
public:
    // The pointer is not kept; the part belongs to this object through its outer. The name "Part"
    // matters, as a later test tries to create it a second time.
    UObjTestOwner() { CreateDefaultSubobject<UObject>(TEXT("Part")); }
};
IMPLEMENT_CLASS(UObjTestOwner, "/Script/PelmoraTests")
void UObjTestOwner::RegisterReflection(TClassBuilder<UObjTestOwner>&) {}

// Holds an owner through a pointer of its own class.
class UObjTestOwnerHolder : public UObject
{
    GENERATED_BODY(UObjTestOwnerHolder, UObject)
public:
    // Declared as exactly the class that gets freed, so a holder is tested whose pointer can name
    // no unrelated class.
    UObjTestOwner* Held = nullptr;
};
IMPLEMENT_CLASS(UObjTestOwnerHolder, "/Script/PelmoraTests")
void UObjTestOwnerHolder::RegisterReflection(TClassBuilder<UObjTestOwnerHolder>& C)
{
    REFLECT_PROPERTY(C, Held);
}

// Compares the constructor count with fixed numbers, so it has to run before any other test that
// creates a counted object.
TEST(ClassDefaults, EveryConstructorRanOnceAtStartUpThenPerInstance)
{
    // Start-up built the defaults of the counted class and of its two subclasses.
    EXPECT_EQ(GCountedConstructions, 3);
    UObjTestCounted* Default = UObjTestCounted::StaticClass()->GetDefaultObject<UObjTestCounted>();
    ASSERT_NE(Default, nullptr);
    EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_EQ(Default->GetName(), FString("Default__ObjTestCounted"));
    EXPECT_EQ(Default->GetOuter(), UPackage::FindOrCreate("/Script/PelmoraTests"));
    // A dot separates the package from the object directly inside it; a colon, as in the path of
    // Part below, separates that object from its subobject.
    EXPECT_EQ(Default->GetPathName(), FString("/Script/PelmoraTests.Default__ObjTestCounted"));
    ASSERT_NE(Default->Part, nullptr);
    EXPECT_TRUE(Default->Part->HasAnyFlags(RF_DefaultSubObject | RF_ArchetypeObject));
    EXPECT_EQ(Default->Part->GetPathName(), FString("/Script/PelmoraTests.Default__ObjTestCounted:Part"));
    EXPECT_EQ(Default->GetWorld(), nullptr);
    EXPECT_EQ(UObjTestCounted::StaticClass()->GetDefaultObject(), Default);
    EXPECT_EQ(UObjTestAbstract::StaticClass()->GetDefaultObject(), nullptr) << "an abstract C++ class has no default object";

    UObjTestCounted* Instance = NewObject<UObjTestCounted>();
    // The three defaults plus this one instance; asking for the existing default above constructed
    // nothing.
    EXPECT_EQ(GCountedConstructions, 4);
    EXPECT_FALSE(Instance->HasAnyFlags(RF_ClassDefaultObject));
    // The constructor ran for the instance too, so it has its own Part instead of sharing the
    // default's.
    EXPECT_NE(Instance->Part, Default->Part);
    EXPECT_EQ(Instance->Part->GetOuter(), Instance);
    EXPECT_EQ(Instance->Unset, nullptr);
    Instance->MarkPendingKill();
    CollectGarbage();
}

TEST(ClassDefaults, FlagsAndConfigurationComeFromTheBase)
{
    EXPECT_TRUE(UObjTestDerived::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable | CLASS_Config));
    // Set by the class's own Config() call; the class derived from it, checked below, gets the
    // same name without one.
    EXPECT_EQ(UObjTestDerived::StaticClass()->GetConfigName(), FName("Game"));
    EXPECT_TRUE(UObjTestDerivedAgain::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable));
    EXPECT_EQ(UObjTestDerivedAgain::StaticClass()->GetConfigName(), FName("Game"));
    // The counted class names no configuration, so this value comes from above it. The flags set
    // on its subclass must not reach up to it.
    EXPECT_EQ(UObjTestCounted::StaticClass()->GetConfigName(), FName("Engine"));
    EXPECT_FALSE(UObjTestCounted::StaticClass()->HasAnyClassFlags(CLASS_NotPlaceable));
    EXPECT_TRUE(UObjTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_FALSE(UObjTestDerived::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
}

TEST(ClassDefaults, AnOuterRestrictionHoldsForSubclassesButNotForDefaults)
{
    EXPECT_EQ(UObjTestKept::StaticClass()->GetClassWithin(), UObjTestKeeper::StaticClass());
    EXPECT_EQ(UObjTestKeptMore::StaticClass()->GetClassWithin(), UObjTestKeeper::StaticClass());
    EXPECT_EQ(UObjTestKeeper::StaticClass()->GetClassWithin(), nullptr);
    EXPECT_NE(UObjTestKeptMore::StaticClass()->GetDefaultObject(false), nullptr) << "a class default lives in its package";
    UObjTestKeeper* Keeper = NewObject<UObjTestKeeper>();
    UObjTestKeptMore* Kept = NewObject<UObjTestKeptMore>(Keeper);
    EXPECT_EQ(Kept->GetOuter(), Keeper);
    // Without an outer the object would go into the transient package, which is no keeper.
    EXPECT_DEATH(NewObject<UObjTestKept>(), "Object of class ObjTestKept must be inside a ObjTestKeeper, not /Engine/Transient");
    // Kept itself lies inside a keeper, but the rule looks at the direct outer, and a keeper
    // further up does not satisfy it.
    EXPECT_DEATH(NewObject<UObjTestKeptMore>(Kept), "Object of class ObjTestKeptMore must be inside a ObjTestKeeper");
    Keeper->MarkPendingKill();
    CollectGarbage();
}

TEST(Objects, NamesOutersAndLookups)
{
    UObjTestCounted* A = NewObject<UObjTestCounted>();
    UObjTestCounted* B = NewObject<UObjTestCounted>();
    EXPECT_NE(A->GetFName(), B->GetFName());
    // An object created without a name gets one made from its class name, without the U, and a
    // suffix that keeps A and B apart.
    EXPECT_TRUE(A->GetName().StartsWith("ObjTestCounted_"));
    EXPECT_EQ(A->GetOutermost(), GetTransientPackage());
    // The template argument is just the type of the returned pointer; the class passed in decides
    // what is built.
    UObjTestCounted* Named = NewObject<UObjTestCounted>(A, UObjTestDerived::StaticClass(), TEXT("Child"));
    EXPECT_EQ(Named->GetClass(), UObjTestDerived::StaticClass());
    EXPECT_EQ(Named->GetOuter(), A);
    EXPECT_EQ(Named->GetTypedOuter<UObjTestCounted>(), A);
    // Names are found whatever their case: "child" finds "Child".
    EXPECT_EQ(FindObject<UObjTestCounted>(A, "child"), Named);
    EXPECT_EQ(FindObject<UObjTestCounted>(B, "Child"), nullptr);
    TArray<UObject*> Inside;
    GetObjectsWithOuter(A, Inside);
    EXPECT_EQ(Inside.Num(), 3) << "A's Part, Child, and Child's Part";
    Inside.Reset();
    // With false only direct inners are listed, so the Part inside Child drops out and 2 remain.
    GetObjectsWithOuter(A, Inside, false);
    EXPECT_EQ(Inside.Num(), 2);
    // Marking A is enough for Child and the parts, since inners go with their outer.
    A->MarkPendingKill();
    B->MarkPendingKill();
    CollectGarbage();
}

TEST(Objects, CastAndIsAAreNullSafe)
{
    UObjTestDerived* Derived = NewObject<UObjTestDerived>();
    UObject* AsObject = Derived;
    EXPECT_EQ(Cast<UObjTestCounted>(AsObject), Derived);
    // The object is a UObjTestDerived, and a cast to a class further down gives null. CastChecked
    // ends the program in the same case.
    EXPECT_EQ(Cast<UObjTestDerivedAgain>(AsObject), nullptr);
    EXPECT_EQ(Cast<UObjTestCounted>(static_cast<UObject*>(nullptr)), nullptr);
    EXPECT_TRUE(Derived->IsA<UObjTestCounted>());
    EXPECT_FALSE(Derived->IsA(nullptr));
    EXPECT_FALSE(IsValid(nullptr));
    EXPECT_TRUE(IsValid(Derived));
    EXPECT_EQ(CastChecked<UObjTestCounted>(AsObject), Derived);
    EXPECT_DEATH(CastChecked<UObjTestDerivedAgain>(AsObject), "Cast of .* to UObjTestDerivedAgain failed");
    Derived->MarkPendingKill();
    // The object counts as invalid as soon as it is marked. Derived may still be passed here
    // because nothing is freed before the collection on the next line.
    EXPECT_FALSE(IsValid(Derived));
    CollectGarbage();
}

TEST(Collector, FreesMarkedObjectsWithTheirInnersAndNullsReflectedPointers)
{
    UObjTestCounted* Keeper = NewObject<UObjTestCounted>();
    UObjTestCounted* Doomed = NewObject<UObjTestCounted>();
    UObjTestCounted* Bystander = NewObject<UObjTestCounted>();
    UObject* DoomedPart = Doomed->Part;
    Keeper->Friend = Doomed;
    // Doomed is in the array twice, so a collector that stopped at the first match would leave a
    // dangling pointer.
    Keeper->Crowd = {Bystander, Doomed, Doomed};
    // The part is freed as an inner, never marked by itself, and is held here two arrays deep;
    // pointers to it have to be nulled as well.
    Keeper->Nested = {{DoomedPart, Bystander}};
    Keeper->Weak = Doomed;
    Keeper->Unset = DoomedPart;
    // Taken after everything is created, so the later difference counts just what the collection
    // frees.
    const int32 Live = GetNumObjects();
    const int32 DestroyedBefore = GDestroyed;

    Doomed->MarkPendingKill();
    EXPECT_FALSE(Keeper->Weak.IsValid()) << "pending kill already reads as gone through a weak pointer";
    EXPECT_EQ(Keeper->Friend, Doomed) << "nothing is freed before the safe point";
    CollectGarbage();

    EXPECT_EQ(GetNumObjects(), Live - 2) << "the doomed object and its subobject";
    EXPECT_EQ(GDestroyed, DestroyedBefore + 1);
    EXPECT_EQ(Keeper->Friend, nullptr);
    EXPECT_EQ(Keeper->Crowd, (TArray<UObjTestCounted*>{Bystander, nullptr, nullptr})) << "array slots are nulled, not removed";
    EXPECT_EQ(Keeper->Nested[0], (TArray<UObject*>{nullptr, Bystander}));
    EXPECT_EQ(Keeper->Unset, nullptr);
    // Stale tells a pointer whose object has gone from one that was never set.
    EXPECT_TRUE(Keeper->Weak.IsStale());

    // A new object in the freed slot is not mistaken for the old one.
    UObjTestCounted* Newcomer = NewObject<UObjTestCounted>();
    EXPECT_EQ(Keeper->Weak.Get(), nullptr);
    Keeper->MarkPendingKill();
    Bystander->MarkPendingKill();
    Newcomer->MarkPendingKill();
    CollectGarbage();
    CollectGarbage();   // nothing left to do
}

TEST(Collector, FreesInnersAtAnyDepthAndNullsEveryHolderWhosePointersCanNameThem)
{
    // Owner > Mid (with its Part) > Leaf (with its Part); Leaf is of a subclass, held
    // through pointers declared as its base and as UObject, by a holder of a subclass.
    UObjTestOwner* Owner = NewObject<UObjTestOwner>();
    UObjTestCounted* Mid = NewObject<UObjTestCounted>(Owner);
    UObjTestDerived* Leaf = NewObject<UObjTestDerived>(Mid);
    UObjTestCounted* Bystander = NewObject<UObjTestCounted>();
    UObjTestDerived* Holder = NewObject<UObjTestDerived>();
    // Friend is declared as the base class but names a derived object, and Holder inherits the
    // property. A collector that looked only for pointers of the exact freed class would miss it.
    Holder->Friend = Leaf;
    Holder->Crowd = {Leaf, Bystander};
    Holder->Unset = Mid->Part;
    Holder->Nested = {{Leaf->Part, Bystander}};
    const int32 Live = GetNumObjects();

    Owner->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Live - 6) << "the owner, its part, Mid, its part, Leaf, its part";
    EXPECT_EQ(Holder->Friend, nullptr);
    EXPECT_EQ(Holder->Crowd, (TArray<UObjTestCounted*>{nullptr, Bystander}));
    EXPECT_EQ(Holder->Unset, nullptr);
    EXPECT_EQ(Holder->Nested[0], (TArray<UObject*>{nullptr, Bystander}));
    TArray<UObject*> Inside;
    GetObjectsWithOuter(Bystander, Inside);
    // An object that was not marked keeps its inner, even though it shared arrays with freed ones.
    EXPECT_EQ(Inside, (TArray<UObject*>{Bystander->Part}));
    Holder->MarkPendingKill();
    Bystander->MarkPendingKill();
    CollectGarbage();
}

TEST(Collector, WhatIsMarkedWhileItFreesWaitsForTheNextCollectionUnlessItGoesNow)
{
    UObjTestMarker* Marker = NewObject<UObjTestMarker>();
    UObjTestCounted* Survivor = NewObject<UObjTestCounted>();
    Marker->ToMark = Survivor;
    // Counts the marker, the survivor and the survivor's part. The first collection frees the
    // marker alone (Live - 1), the second the other two (Live - 3).
    const int32 Live = GetNumObjects();
    Marker->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Live - 1);
    EXPECT_TRUE(Survivor->IsPendingKill());
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Live - 3) << "the survivor and its part, at the next collection";

    // Marked from inside the collection that frees it anyway: nothing is left for the next.
    UObjTestMarker* Outer = NewObject<UObjTestMarker>();
    // The marked object is an inner of the marker this time. Three objects are added and the same
    // three go in one collection, so the count returns to Live - 3.
    Outer->ToMark = NewObject<UObjTestCounted>(Outer);
    Outer->MarkPendingKill();
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Live - 3);
    CollectGarbage();
    EXPECT_EQ(GetNumObjects(), Live - 3);
}

TEST(Collector, ASurvivorLyingBetweenFreedObjectsInMemoryKeepsItsHolders)
{
    // The lowest and the highest of five owners are freed; the three between them stay.
    TArray<UObjTestOwner*> Owners;
    for (int32 I = 0; I < 5; ++I)
    {
        Owners.Add(NewObject<UObjTestOwner>());
    }
    // Sorts by address, so that index 0 is the lowest and 4 the highest. A collector that took
    // everything between the two freed addresses for freed would null the wrong holders.
    std::sort(Owners.begin(), Owners.end());
    TArray<UObjTestOwnerHolder*> Holders;
    for (UObjTestOwner* Owner : Owners)
    {
        Holders.Add(NewObject<UObjTestOwnerHolder>());
        Holders.Last()->Held = Owner;
    }
    Owners[0]->MarkPendingKill();
    Owners[4]->MarkPendingKill();
    CollectGarbage();

    EXPECT_EQ(Holders[0]->Held, nullptr);
    EXPECT_EQ(Holders[4]->Held, nullptr);
    // Starts at 1 and ends before 4, because Owners[0] and Owners[4] now point to freed memory and
    // must not be used.
    for (int32 I = 1; I < 4; ++I)
    {
        EXPECT_EQ(Holders[I]->Held, Owners[I]) << "owner " << I << " lives";
        Owners[I]->MarkPendingKill();
    }
    for (UObjTestOwnerHolder* Holder : Holders)
    {
        Holder->MarkPendingKill();
    }
    CollectGarbage();
}

TEST(Objects, ADestroyedObjectGivesItsNameToANewOne)
{
    UObjTestOwner* Owner = NewObject<UObjTestOwner>();
    UObjTestCounted* Old = NewObject<UObjTestCounted>(Owner, UObjTestCounted::StaticClass(), "Segment 0");
    Old->MarkPendingKill();
    // The mark alone gives the name free. The old object still exists until the collection, which
    // is why the two addresses must differ.
    UObjTestCounted* New = NewObject<UObjTestCounted>(Owner, UObjTestCounted::StaticClass(), "Segment 0");
    EXPECT_NE(New, Old);
    EXPECT_EQ(FindObject<UObjTestCounted>(Owner, "Segment 0"), New);
    CollectGarbage();   // frees the old one; the name stays with the new one
    // Freeing the old object must not remove the entry that by now belongs to the new one under
    // the same name.
    EXPECT_EQ(FindObject<UObjTestCounted>(Owner, "Segment 0"), New);
    // The new object is not marked, so its name is taken and a second request is fatal.
    EXPECT_DEATH(NewObject<UObjTestCounted>(Owner, UObjTestCounted::StaticClass(), "Segment 0"), "already exists in");
    Owner->MarkPendingKill();
    CollectGarbage();
}

TEST(ObjectsDeathTest, MisuseIsFatalWithAClearText)
{
    UObjTestOwner* Owner = NewObject<UObjTestOwner>();
    // The constructor of Owner has already made a subobject with this name.
    EXPECT_DEATH(Owner->CreateDefaultSubobject<UObject>(TEXT("Part")), "Default subobject Object Part already exists for");
    // A null outer means the transient package, where Owner already has this name.
    EXPECT_DEATH(NewObject<UObjTestOwner>(nullptr, UObjTestOwner::StaticClass(), Owner->GetFName()), "already exists in /Engine/Transient");
    // The result would be returned as a UObjTestCounted pointer, so a class that does not derive
    // from it is refused.
    EXPECT_DEATH(NewObject<UObjTestCounted>(nullptr, UObject::StaticClass()), "class Object is not a ObjTestCounted");
    EXPECT_DEATH(NewObject<UObject>(nullptr, UObjTestAbstract::StaticClass()), "Class ObjTestAbstract is abstract");
    // A class default has to last as long as its class, so marking it is fatal, unlike marking an
    // instance.
    EXPECT_DEATH(UObjTestCounted::StaticClass()->GetDefaultObject()->MarkPendingKill(), "cannot be destroyed");
    EXPECT_DEATH(delete new UObjTestCounted(), "Objects are made with NewObject");
    Owner->MarkPendingKill();
    CollectGarbage();
}

TEST(Packages, CreatedOnDemandAndKept)
{
    UPackage* Script = UPackage::FindOrCreate("/Script/PelmoraTests");
    EXPECT_EQ(UPackage::Find("/Script/PelmoraTests"), Script);
    // The two packages here differ in this flag: the one under /Script has it, while the one
    // created under /Game below does not.
    EXPECT_TRUE(Script->HasAnyPackageFlags(PKG_CompiledIn));
    EXPECT_TRUE(Script->GetClasses().Contains(UObjTestCounted::StaticClass()));
    EXPECT_FALSE(Script->GetClasses().Contains(UObject::StaticClass()));
    EXPECT_EQ(UObject::StaticClass()->GetPackageName(), FString("/Script/CoreUObject"));
    EXPECT_EQ(UPackage::Find("/Script/NotYet"), nullptr);
    UPackage* Fresh = UPackage::FindOrCreate("/Game/Maps/Lab");
    EXPECT_FALSE(Fresh->HasAnyPackageFlags(PKG_CompiledIn));
    EXPECT_EQ(UPackage::FindOrCreate("/Game/Maps/Lab"), Fresh);
    // A package stays until it is marked, so this one is removed to keep it from later tests.
    Fresh->MarkPendingKill();
    CollectGarbage();
}

TEST(Classes, FoundByRegisteredNameCppNameOrPath)
{
    UClass* Class = UObjTestDerived::StaticClass();
    EXPECT_EQ(UObjTestDerived::StaticClass(), Class);
    EXPECT_EQ(Class->GetName(), FString("ObjTestDerived"));
    EXPECT_EQ(Class->GetCppName(), FString("UObjTestDerived"));
    EXPECT_EQ(Class->GetSuperClass(), UObjTestCounted::StaticClass());
    // The registered name has no U, the C++ name has one, and both find the class. With a path the
    // package must match as well, as the null for /Script/Other shows.
    EXPECT_EQ(UClass::FindClass("ObjTestDerived"), Class);
    EXPECT_EQ(UClass::FindClass("UObjTestDerived"), Class);
    EXPECT_EQ(UClass::FindClass("/Script/PelmoraTests.ObjTestDerived"), Class);
    EXPECT_EQ(UClass::FindClass("/Script/Other.ObjTestDerived"), nullptr);
    EXPECT_EQ(UClass::FindClass("NoSuchClass"), nullptr);
    EXPECT_TRUE(Class->IsChildOf<UObject>());
    EXPECT_FALSE(UObjTestCounted::StaticClass()->IsChildOf(Class));
    EXPECT_TRUE(FEngineLoop::IsInitialized());
}

TEST(SubclassOf, OnlyTheClassOrItsSubclasses)
{
    TSubclassOf<UObjTestCounted> Kind = UObjTestDerived::StaticClass();
    EXPECT_EQ(Kind.Get(), UObjTestDerived::StaticClass());
    EXPECT_EQ(Kind.GetDefaultObject(), UObjTestDerived::StaticClass()->GetDefaultObject());
    // Storing the base class is allowed and compiles; Get() then gives null because UObject does
    // not derive from UObjTestCounted.
    TSubclassOf<UObjTestCounted> Wrong = UObject::StaticClass();
    EXPECT_EQ(Wrong.Get(), nullptr);
    EXPECT_FALSE(static_cast<UClass*>(TSubclassOf<UObjTestCounted>()));
}
