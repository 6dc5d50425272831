/*
 * Checks when two components count as overlapping and which begin and end events that sends, in
 * which order. The tests spawn named probe actors, start play, then move, resize, reconfigure,
 * attach or destroy them and compare the drained event log with an exact list. An entry names the
 * component that receives the event first and the other one second. TakeEvents empties the log, so
 * each comparison covers only what happened since the previous call, and setup events must be
 * drained before the step under test.
 */
#include "Physics/Tests/PhysicsTestTypes.h"

#include "Physics/CapsuleComponent.h"
#include "Physics/SphereComponent.h"

namespace
{
using FOverlapTest = FPhysicsTest;
using FEvents = std::vector<std::string>;

// One component's half of a pair. The rule under test needs both halves to agree, so a case holds
// two of these and the table varies one half at a time where it can.
struct FSide
{
    ECollisionEnabled::Type Enabled;
    bool bOverlapEvents;
    ECollisionChannel ObjectType;
    // Response to the other side's object type; every other channel ignores.
    ECollisionResponse ToOther;
};

// OtherType is the object type of the opposite side, not of Comp. The blanket ignore has to come
// before the single response, since it would otherwise wipe it out and every case would expect no
// overlap.
void Apply(UPrimitiveComponent* Comp, const FSide& Side, ECollisionChannel OtherType)
{
    Comp->SetCollisionEnabled(Side.Enabled);
    Comp->SetGenerateOverlapEvents(Side.bOverlapEvents);
    Comp->SetCollisionObjectType(Side.ObjectType);
    Comp->SetCollisionResponseToAllChannels(ECR_Ignore);
    Comp->SetCollisionResponseToChannel(OtherType, Side.ToOther);
}

TEST_F(FOverlapTest, OverlapRuleOverPairsOfSettings)
{
    constexpr auto Q = ECollisionEnabled::QueryOnly;
    constexpr auto QP = ECollisionEnabled::QueryAndPhysics;
    constexpr auto P = ECollisionEnabled::PhysicsOnly;
    constexpr auto None = ECollisionEnabled::NoCollision;
    struct FCase
    {
        const char* Name;
        FSide A, B;
        bool bOverlap;
    };
    const FCase Cases[] = {
        {"both overlap", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"A sends no overlap events", {Q, false, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"B sends no overlap events", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, false, ECC_WorldDynamic, ECR_Overlap}, false},
        {"A has no collision", {None, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"A collides physically only", {P, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"queries and physics on both", {QP, true, ECC_WorldDynamic, ECR_Overlap}, {QP, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"block against overlap: the weaker wins", {Q, true, ECC_WorldDynamic, ECR_Block}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, true},
        {"block against block is no overlap", {QP, true, ECC_WorldDynamic, ECR_Block}, {QP, true, ECC_WorldDynamic, ECR_Block}, false},
        {"A ignores B", {Q, true, ECC_WorldDynamic, ECR_Ignore}, {Q, true, ECC_WorldDynamic, ECR_Overlap}, false},
        {"B ignores A", {Q, true, ECC_WorldDynamic, ECR_Overlap}, {Q, true, ECC_WorldDynamic, ECR_Ignore}, false},
        {"each answers the other's type", {Q, true, ECC_Pawn, ECR_Overlap}, {Q, true, ECC_WorldStatic, ECR_Overlap}, true},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        const FSide& B = C.B;
        const bool bExpected = C.bOverlap;
        AOverlapTestActor* ActorA = SpawnProbe("A", FVector(0, 0, 0));
        AOverlapTestActor* ActorB = SpawnProbe("B", FVector(500, 0, 0));
        // Each side is given the other's object type. In the last case A is a Pawn that answers
        // WorldStatic while B is WorldStatic and answers Pawn; answering its own type instead
        // would leave both ignoring each other.
        Apply(ActorA->Box, C.A, B.ObjectType);
        Apply(ActorB->Box, B, C.A.ObjectType);
        World->BeginPlay();
        TakeEvents();

        // Default probes meet when 15 cm apart, and at 500 they are well clear, so the move in and
        // the move out each cross the boundary once.
        ActorB->SetActorLocation(FVector(15, 0, 0));
        // The overlap is asked from both ends because it must be symmetric: a setting on one side
        // alone, such as A sending no overlap events, removes the pair for B as well.
        EXPECT_EQ(ActorA->Box->IsOverlappingComponent(ActorB->Box), bExpected);
        EXPECT_EQ(ActorB->Box->IsOverlappingComponent(ActorA->Box), bExpected);
        EXPECT_EQ(TakeEvents(), bExpected ? (FEvents{"begin B.Box A.Box", "begin A.Box B.Box"}) : FEvents{});

        ActorB->SetActorLocation(FVector(500, 0, 0));
        EXPECT_EQ(TakeEvents(), bExpected ? (FEvents{"end B.Box A.Box", "end A.Box B.Box"}) : FEvents{});
        // Recycles the fixture by hand so that the next case starts without this A and B. Ending
        // on SetUp matters, because the framework still runs its own TearDown after the last case.
        TearDown();
        SetUp();
    }
}

TEST_F(FOverlapTest, EventsGoOutBeforeTheMoveReturnsInCreationOrder)
{
    SpawnProbe("A", FVector(0, 0, 0));
    SpawnProbe("B", FVector(30, 0, 0));
    SpawnProbe("C", FVector(60, 0, 0));
    // With a half extent of 40, M at X 30 covers -10 to 70 and so reaches all three probes in one
    // move. They stand 30 cm apart, which keeps them clear of one another and the log free of
    // their own pairs.
    AOverlapTestActor* M = SpawnProbe("M", FVector(500, 0, 0), FVector(40.0f));
    World->BeginPlay();
    EXPECT_TRUE(TakeEvents().empty());

    // Each pair: the moved component's event first, then the other's.
    M->SetActorLocation(FVector(30, 0, 0));
    EXPECT_EQ(TakeEvents(), (FEvents{"begin M.Box A.Box", "begin A.Box M.Box", "begin M.Box B.Box", "begin B.Box M.Box",
                                "begin M.Box C.Box", "begin C.Box M.Box"}));
    // M now covers X -80 to 0. It still touches A, which therefore gets no event, and it leaves B
    // and C.
    M->SetActorLocation(FVector(-40, 0, 0));
    EXPECT_EQ(TakeEvents(), (FEvents{"end M.Box B.Box", "end B.Box M.Box", "end M.Box C.Box", "end C.Box M.Box"}));
    // Moving within the overlap changes nothing.
    M->AddActorWorldOffset(FVector(5, 0, 0));
    EXPECT_TRUE(TakeEvents().empty());
    // Nothing happens in the frame either: the moves were complete.
    Frames(2);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FOverlapTest, ParentMovesAndAttachmentCarryChildrenIntoOverlaps)
{
    AOverlapTestActor* Target = SpawnProbe("T", FVector(0, 0, 100));
    AOverlapTestActor* Parent = SpawnProbe("P", FVector(500, 0, 0));
    // The arm sits 100 cm above the parent's box. With the parent at the origin the arm is exactly
    // at the target while the box stays below it, so only the arm may report an overlap.
    USphereComponent* Arm = Parent->Add<USphereComponent>("Arm", Parent->Box);
    Arm->SetSphereRadius(5);
    Arm->SetRelativeLocation(FVector(0, 0, 100));
    AOverlapTestActor* Loose = SpawnProbe("L", FVector(300, 300, 0), FVector(2.0f));
    World->BeginPlay();

    Parent->SetActorLocation(FVector::ZeroVector);
    EXPECT_EQ(TakeEvents(), (FEvents{"begin P.Arm T.Box", "begin T.Box P.Arm"}));
    Parent->SetActorLocation(FVector(500, 0, 0));
    EXPECT_EQ(TakeEvents(), (FEvents{"end P.Arm T.Box", "end T.Box P.Arm"}));

    // Snapping onto the target moves the loose box into it; keeping the world
    // transform on detach moves nothing.
    Loose->AttachToComponent(Target->Box, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
    EXPECT_EQ(TakeEvents(), (FEvents{"begin L.Box T.Box", "begin T.Box L.Box"}));
    Loose->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    EXPECT_TRUE(TakeEvents().empty());
    // Attached, it moves with the target: the pair never parts on the way.
    Loose->AttachToComponent(Target->Box, FAttachmentTransformRules::KeepWorldTransform);
    // The loose box stayed at Z 100 after the detach, so it is attached with no offset and ends at
    // the target's new height of 300. An update that moved the target first and tested overlaps
    // before its child followed would log an end and a begin here.
    Target->SetActorLocation(FVector(0, 0, 300));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_TRUE(Loose->Box->IsOverlappingComponent(Target->Box));
    EXPECT_VEC_NEAR(Loose->GetActorLocation(), FVector(0, 0, 300), 1e-3f);
    // The arm arrives at both at once.
    Parent->SetActorLocation(FVector(0, 0, 200));
    // The parent at Z 200 puts the arm at 300, where both boxes are. The target was created before
    // the loose box, so its pair comes first.
    EXPECT_EQ(TakeEvents(), (FEvents{"begin P.Arm T.Box", "begin T.Box P.Arm", "begin P.Arm L.Box", "begin L.Box P.Arm"}));
}

TEST_F(FOverlapTest, ExistingOverlapsBeginOnceWhenPlayStarts)
{
    AOverlapTestActor* A = SpawnProbe("A", FVector(0, 0, 0));
    SpawnProbe("B", FVector(15, 0, 0));
    // Before play nothing overlaps, even after a move.
    A->SetActorLocation(FVector(5, 0, 0));
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_FALSE(A->Box->IsOverlappingActor(World->GetActors()[1]));

    // The later of the two to begin play finds the pair.
    World->BeginPlay();
    // When A begins play B has not, so no pair can form yet. B finds A on its own turn, which is
    // why B's event leads although A was spawned first.
    EXPECT_EQ(TakeEvents(), (FEvents{"begin B.Box A.Box", "begin A.Box B.Box"}));
    Frames(3);
    EXPECT_TRUE(TakeEvents().empty());

    // A spawn during play begins its overlaps as it begins play.
    SpawnProbe("C", FVector(10, 0, 0), FVector(1.0f));
    // A stands at X 5 and B at 15, so the small probe at 10 lies inside both. The newcomer leads
    // in each pair, and the pairs follow the creation order of the others.
    EXPECT_EQ(TakeEvents(), (FEvents{"begin C.Box A.Box", "begin A.Box C.Box", "begin C.Box B.Box", "begin B.Box C.Box"}));
}

TEST_F(FOverlapTest, DestructionEndsOverlapsBeforeItReturns)
{
    AOverlapTestActor* A = SpawnProbe("A", FVector(0, 0, 0));
    AOverlapTestActor* B = SpawnProbe("B", FVector(15, 0, 0));
    USphereComponent* Extra = A->Add<USphereComponent>("Extra", A->Box);
    Extra->SetSphereRadius(3);
    // The sphere covers X 12 to 18, inside B but clear of A's box. B therefore overlaps two
    // components of A at once, and its destruction has to end both pairs.
    Extra->SetRelativeLocation(FVector(15, 0, 0));
    World->BeginPlay();
    TakeEvents();

    // The survivor's handler still sees the destroyed actor.
    A->OnEndHook = [B](UPrimitiveComponent*, UPrimitiveComponent* Other) { EXPECT_EQ(Other->GetOwner(), B); };
    B->Destroy();
    EXPECT_EQ(TakeEvents(), (FEvents{"end B.Box A.Box", "end A.Box B.Box", "end B.Box A.Extra", "end A.Extra B.Box"}));
    EXPECT_FALSE(A->Box->IsOverlappingActor(B));
    // The hook expects the other side to be B. Left in place, it would fail when Extra ends its
    // overlap with C below.
    A->OnEndHook = nullptr;

    // Half a size of 1 at X 15 lies within the sphere only, so Extra is the sole link between A
    // and C and nothing may remain once it is destroyed.
    AOverlapTestActor* C = SpawnProbe("C", FVector(15, 0, 0), FVector(1.0f));
    TakeEvents();
    Extra->DestroyComponent();
    EXPECT_EQ(TakeEvents(), (FEvents{"end A.Extra C.Box", "end C.Box A.Extra"}));
    Frames(1); // the collector frees what was destroyed
    EXPECT_FALSE(A->IsOverlappingActor(C));
    TArray<UPrimitiveComponent*> Overlapping;
    // The survivor's own list is read after the collector has run, so an entry for Extra left
    // behind in it would show here.
    C->Box->GetOverlappingComponents(Overlapping);
    EXPECT_TRUE(Overlapping.IsEmpty());
}

TEST_F(FOverlapTest, HandlersThatMoveOrDestroyNestSafely)
{
    AOverlapTestActor* A = SpawnProbe("A", FVector(0, 0, 0));
    AOverlapTestActor* C = SpawnProbe("C", FVector(0, 300, 0));
    AOverlapTestActor* M = SpawnProbe("M", FVector(500, 0, 0));
    World->BeginPlay();

    // A pushes M straight back out, and pulls C in.
    A->OnBeginHook = [M, C](UPrimitiveComponent*, UPrimitiveComponent* Other) {
        // Pulling C in runs this same hook again, nested, with C as the other side. The check on M
        // keeps that inner call from moving the two actors once more.
        if (Other->GetOwner() == M)
        {
            M->SetActorLocation(FVector(500, 0, 0));
            C->SetActorLocation(FVector(0, 5, 0));
        }
    };
    M->SetActorLocation(FVector(5, 0, 0));
    // The nested moves send their events before the outer move returns. A's begin with M is logged
    // ahead of the hook's effects, so the end of that pair follows its begin, and C's pair comes
    // last.
    EXPECT_EQ(TakeEvents(), (FEvents{"begin M.Box A.Box", "begin A.Box M.Box", "end M.Box A.Box", "end A.Box M.Box",
                                "begin C.Box A.Box", "begin A.Box C.Box"}));
    EXPECT_FALSE(M->Box->IsOverlappingComponent(A->Box));
    EXPECT_TRUE(C->Box->IsOverlappingComponent(A->Box));

    // A destroys M on its first touch; M's own pending begin with C is dropped.
    A->OnBeginHook = [M](UPrimitiveComponent*, UPrimitiveComponent* Other) {
        if (Other->GetOwner() == M)
        {
            M->Destroy();
        }
    };
    // At Y 2 M touches both A at 0 and C at 5. A was created first, so its handler destroys M
    // before the pair with C gets its turn, and C appears in no event.
    M->SetActorLocation(FVector(0, 2, 0));
    EXPECT_EQ(TakeEvents(), (FEvents{"begin M.Box A.Box", "begin A.Box M.Box", "end M.Box A.Box", "end A.Box M.Box"}));
    // This has to be asked before the next frame, because M is still used as a pointer and the
    // collector frees destroyed objects during a frame.
    EXPECT_FALSE(C->Box->IsOverlappingActor(M));
    Frames(1);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(FOverlapTest, SettingAndSizeChangesUpdateAtOnce)
{
    AOverlapTestActor* A = SpawnProbe("A", FVector(0, 0, 0));
    AOverlapTestActor* B = SpawnProbe("B", FVector(30, 0, 0));
    World->BeginPlay();
    // B leads in both lists because most steps change B. Where a step changes A first, the table
    // spells out the reversed order.
    const FEvents Begin{"begin B.Box A.Box", "begin A.Box B.Box"};
    const FEvents End{"end B.Box A.Box", "end A.Box B.Box"};
    struct FStep
    {
        const char* Name;
        std::function<void()> Change;
        FEvents Expected;
    };
    // The steps share the two actors and build on each other, so moving or removing one changes
    // what the later ones start from. B at X 30 with a half extent of 25 reaches back to 5 and
    // touches A; with 5 it stops at 25 and does not. In the step back to a trigger, A's change
    // alone restores the pair, so B's change adds no event.
    const FStep Steps[] = {
        {"grow into A", [&] { B->Box->SetBoxExtent(FVector(25.0f)); }, Begin},
        {"events off", [&] { B->Box->SetGenerateOverlapEvents(false); }, End},
        {"events on", [&] { B->Box->SetGenerateOverlapEvents(true); }, Begin},
        {"no collision", [&] { B->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision); }, End},
        {"queries again", [&] { B->Box->SetCollisionEnabled(ECollisionEnabled::QueryOnly); }, Begin},
        {"profile without collision", [&] { B->Box->SetCollisionProfileName(FName("NoCollision")); }, End},
        // Blocking A's type still overlaps: A only overlaps B's.
        {"profile that blocks all", [&] { B->Box->SetCollisionProfileName(FName("BlockAll")); }, Begin},
        {"both block", [&] { A->Box->SetCollisionProfileName(FName("BlockAllDynamic")); }, {"end A.Box B.Box", "end B.Box A.Box"}},
        {"back to a trigger", [&] { A->Box->SetCollisionProfileName(FName("OverlapAllDynamic")); B->Box->SetCollisionProfileName(FName("OverlapAllDynamic")); },
            {"begin A.Box B.Box", "begin B.Box A.Box"}},
        {"ignore A's type", [&] { B->Box->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Ignore); }, End},
        {"overlap it again", [&] { B->Box->SetCollisionResponseToChannel(ECC_WorldDynamic, ECR_Overlap); }, Begin},
        {"actor collision off", [&] { B->SetActorEnableCollision(false); }, End},
        {"actor collision on", [&] { B->SetActorEnableCollision(true); }, Begin},
        // Shrinking without the update keeps the stale overlap until asked.
        {"shrink quietly", [&] { B->Box->SetBoxExtent(FVector(5.0f), false); }, {}},
        {"update by hand", [&] { B->Box->UpdateOverlaps(); }, End},
        // A size written by name, as levels and scripts write it, takes effect as the setter's.
        {"grow by name", [&] { EXPECT_TRUE(SetPropertyValueFromText(B->Box, FName("BoxExtent"), "(X=25,Y=25,Z=25)")); }, Begin},
        {"shrink by name", [&] { EXPECT_TRUE(SetPropertyValueFromText(B->Box, FName("BoxExtent"), "(X=5,Y=5,Z=5)")); }, End},
    };
    for (const FStep& Step : Steps)
    {
        Step.Change();
        EXPECT_EQ(TakeEvents(), Step.Expected) << Step.Name;
    }
    // An unknown profile is refused, said so, and changes nothing.
    FLogCapture Log;
    B->Box->SetCollisionProfileName(FName("NoSuchProfile"));
    EXPECT_TRUE(Log.Contains("collision profile 'NoSuchProfile' does not exist"));
    // The last single-channel response left B without a named profile. A refused name must neither
    // replace that state nor fall back to a default one.
    EXPECT_EQ(B->Box->GetCollisionProfileName(), FName("Custom"));
    EXPECT_EQ(B->Box->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
}

TEST_F(FOverlapTest, QueriesOfComponentsAndActors)
{
    AOverlapTestActor* A = SpawnProbe("A", FVector(0, 0, 0), FVector(50.0f));
    USphereComponent* Inner = A->Add<USphereComponent>("Inner", A->Box);
    Inner->SetSphereRadius(5);
    AOverlapTestActor* B = SpawnProbe("B", FVector(20, 0, 0));
    // A bare actor gets its box by hand. Not being an AOverlapTestActor, it is what the class
    // filter further down has to leave out.
    AActor* Plain = World->SpawnActor<AActor>();
    UBoxComponent* PlainBox = NewObject<UBoxComponent>(Plain);
    Plain->SetRootComponent(PlainBox);
    PlainBox->RegisterComponent();
    PlainBox->SetBoxExtent(FVector(5.0f));
    World->BeginPlay();

    // Components of one actor overlap each other.
    EXPECT_TRUE(A->Box->IsOverlappingComponent(Inner));
    TArray<AActor*> Actors;
    A->Box->GetOverlappingActors(Actors);
    // Seen from the box, A itself is in the list, because its own Inner component overlaps the
    // box. The array is reused for the next queries, so each call has to replace what the previous
    // one left.
    EXPECT_EQ(Actors, (TArray<AActor*>{A, B, Plain}));
    A->Box->GetOverlappingActors(Actors, AOverlapTestActor::StaticClass());
    EXPECT_EQ(Actors, (TArray<AActor*>{A, B}));
    TArray<UPrimitiveComponent*> Components;
    A->Box->GetOverlappingComponents(Components);
    EXPECT_EQ(Components, (TArray<UPrimitiveComponent*>{Inner, B->Box, PlainBox}));

    // The actor's view leaves itself out.
    A->GetOverlappingActors(Actors);
    EXPECT_EQ(Actors, (TArray<AActor*>{B, Plain}));
    EXPECT_TRUE(A->IsOverlappingActor(B));
    EXPECT_FALSE(B->IsOverlappingActor(Plain));
    B->GetOverlappingComponents(Components);
    EXPECT_EQ(Components, (TArray<UPrimitiveComponent*>{A->Box}));
    // Inner reaches only 5 cm from the centre and B stands at 20. A overlaps B through its box
    // alone, so the answer for the actor and for one of its components can differ.
    EXPECT_FALSE(Inner->IsOverlappingActor(B));
}

TEST_F(FOverlapTest, ShapesScaleWithTheWorldScale)
{
    // Make is a function and not a ready component because each case runs in a newly set up
    // fixture and has to create its shape there.
    struct FCase
    {
        const char* Name;
        std::function<UPrimitiveComponent*(AOverlapTestActor*)> Make;
        FVector Scale;
        FVector Probe;
        bool bOverlap;
    };
    auto MakeBox = [](AOverlapTestActor* Owner) { return Owner->Add<UBoxComponent>("Shape"); };
    auto MakeSphere = [](AOverlapTestActor* Owner) { return Owner->Add<USphereComponent>("Shape"); };
    auto MakeCapsule = [](AOverlapTestActor* Owner) { return Owner->Add<UCapsuleComponent>("Shape"); };
    // A 1 cm probe at the given place; the defaults are box 32, sphere 32,
    // capsule 22 / 44.
    const FCase Cases[] = {
        {"box, X doubled", MakeBox, FVector(2, 1, 0.5f), FVector(62, 0, 0), true},
        {"box, Y as is", MakeBox, FVector(2, 1, 0.5f), FVector(0, 34, 0), false},
        {"box, Z halved", MakeBox, FVector(2, 1, 0.5f), FVector(0, 0, 18), false},
        {"box, mirrored X", MakeBox, FVector(-2, 1, 1), FVector(-62, 0, 0), true},
        {"sphere, smallest axis", MakeSphere, FVector(2, 0.5f, 3), FVector(0, 0, 14), true},
        {"sphere, not the largest", MakeSphere, FVector(2, 0.5f, 3), FVector(20, 0, 0), false},
        {"capsule radius, smaller of X and Y", MakeCapsule, FVector(0.5f, 1, 2), FVector(0, 13, 0), false},
        {"capsule half height, Z", MakeCapsule, FVector(0.5f, 1, 2), FVector(0, 0, 86), true},
        {"capsule never shorter than round", MakeCapsule, FVector(1, 2, 0.25f), FVector(0, 0, 20), true},
        {"capsule round, not by Y", MakeCapsule, FVector(1, 2, 0.25f), FVector(0, 30, 0), false},
    };
    for (const FCase& C : Cases)
    {
        SCOPED_TRACE(C.Name);
        AOverlapTestActor* Owner = SpawnProbe("O", FVector::ZeroVector, FVector(0.01f));
        // The owner's own box is tiny and sends no overlap events, which leaves Shape as the one
        // component of the owner that can meet the probe.
        Owner->Box->SetGenerateOverlapEvents(false);
        UPrimitiveComponent* Shape = C.Make(Owner);
        // Box sides scale per axis: X 32 * 2 = 64 takes in the probe at 62, while Z 32 * 0.5 = 16
        // misses the one at 18, which starts at 17. A sphere takes the smallest factor, 32 * 0.5 =
        // 16. A capsule's radius takes the smaller of X and Y, 22 * 0.5 = 11, and its half height
        // takes Z, 44 * 2 = 88. With Z 0.25 that would be 11, below the radius of 22, so it is
        // raised to 22 and still reaches the probe at 20.
        Shape->SetWorldScale3D(C.Scale);
        AOverlapTestActor* Probe = SpawnProbe("P", C.Probe, FVector(1.0f));
        World->BeginPlay();
        EXPECT_EQ(Shape->IsOverlappingActor(Probe), C.bOverlap);
        TearDown();
        SetUp();
    }

    // A half height below the radius is raised to it.
    AOverlapTestActor* Owner = SpawnProbe("O", FVector::ZeroVector);
    UCapsuleComponent* Capsule = Owner->Add<UCapsuleComponent>("Capsule");
    Capsule->SetCapsuleSize(30, 10);
    EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 30.0f);
    Capsule->SetCapsuleHalfHeight(50);
    // The radius setter has to keep the rule too: 60 exceeds the half height of 50 just set, which
    // is lifted to 60.
    Capsule->SetCapsuleRadius(60);
    EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 60.0f);
}

TEST_F(FOverlapTest, ComponentDefaultsFollowTheEngine)
{
    UBoxComponent* Box = NewObject<UBoxComponent>(World);
    USphereComponent* Sphere = NewObject<USphereComponent>(World);
    UCapsuleComponent* Capsule = NewObject<UCapsuleComponent>(World);
    for (UShapeComponent* Shape : TArray<UShapeComponent*>{Box, Sphere, Capsule})
    {
        EXPECT_EQ(Shape->GetCollisionProfileName(), FName("OverlapAllDynamic"));
        EXPECT_EQ(Shape->GetCollisionEnabled(), ECollisionEnabled::QueryOnly);
        EXPECT_EQ(Shape->GetCollisionObjectType(), ECC_WorldDynamic);
        EXPECT_EQ(Shape->GetCollisionResponseToChannel(ECC_Pawn), ECR_Overlap);
        EXPECT_TRUE(Shape->GetGenerateOverlapEvents());
        EXPECT_TRUE(Shape->bHiddenInGame);
    }
    // The scaling table above is worked out from these sizes, so a changed default means new probe
    // positions there as well.
    EXPECT_EQ(Box->GetUnscaledBoxExtent(), FVector(32.0f));
    EXPECT_EQ(Sphere->GetUnscaledSphereRadius(), 32.0f);
    EXPECT_EQ(Capsule->GetUnscaledCapsuleRadius(), 22.0f);
    EXPECT_EQ(Capsule->GetUnscaledCapsuleHalfHeight(), 44.0f);
}
} // namespace
