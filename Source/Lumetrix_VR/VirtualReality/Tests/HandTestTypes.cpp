/*
 * Supplies the actors and the fixture for testing a motion controller's hand. Props take pickup
 * and drop calls and write the result back into the hand that holds them, while a holder pulls a
 * prop onto its slot when they overlap. The fixture resets the global XR system around a test,
 * spawns a player controller, and has helpers that spawn hands and blocks, carry actors along in
 * small steps and collect the recorded haptics.
 */
#include "VirtualReality/Tests/HandTestTypes.h"

#include "Navigation/NavMeshBoundsVolume.h"
#include "Physics/CollisionProfile.h"
#include "Physics/OverlapHandler.h"
#include "Physics/SphereComponent.h"
#include "Physics/StaticMeshComponent.h"
#include "XR/MotionControllerComponent.h"

IMPLEMENT_CLASS(AHandTestProp, "/Script/HandTests")
void AHandTestProp::RegisterReflection(TClassBuilder<AHandTestProp>& C)
{
    C.Interface<ITP_InteractionInterface>();
    REFLECT_PROPERTY(C, Body);
}

AHandTestProp::AHandTestProp()
{
    Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
    Body->InitBoxExtent(FVector(1.0f));
    SetRootComponent(Body);
}

// Attaches to the first child of AttachTo, not to AttachTo itself, and keeps the world transform
// so the prop doesn't jump when gripped. AttachTo must be valid, as it is used unchecked. HeldBy
// remembers it so that Drop can find the hand again.
void AHandTestProp::Pickup_Implementation(USceneComponent* AttachTo)
{
    ++Pickups;
    HeldBy = AttachTo;
    GetRootComponent()->AttachToComponent(AttachTo->GetChildComponent(0), FAttachmentTransformRules::KeepWorldTransform);
    if (ATP_MotionController* Hand = Cast<ATP_MotionController>(AttachTo->GetOwner()))
    {
        Hand->bIsHolding = true;
    }
}

void AHandTestProp::Drop_Implementation()
{
    ++Drops;
    // Looked up before HeldBy is cleared below, or the hand could no longer be reached. A drop
    // with nothing held still counts and detaches, but changes no hand.
    ATP_MotionController* Hand = HeldBy ? Cast<ATP_MotionController>(HeldBy->GetOwner()) : nullptr;
    GetRootComponent()->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
    HeldBy = nullptr;
    if (Hand)
    {
        Hand->GripHandGesture = {2.0f, 1.0f};
        Hand->bIsHolding = false;
    }
}

IMPLEMENT_CLASS(AHandTestPlainActor, "/Script/HandTests")
void AHandTestPlainActor::RegisterReflection(TClassBuilder<AHandTestPlainActor>& C)
{
    REFLECT_PROPERTY(C, Body);
}

AHandTestPlainActor::AHandTestPlainActor()
{
    Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
    Body->InitBoxExtent(FVector(1.0f));
    SetRootComponent(Body);
}

IMPLEMENT_CLASS(AHandTestKnob, "/Script/HandTests")
void AHandTestKnob::RegisterReflection(TClassBuilder<AHandTestKnob>& C)
{
    C.Interface<ITP_InteractionInterface>();
}

AHandTestKnob::AHandTestKnob()
{
    // Relies on the base class having a box as its second component. The cast's result is used at
    // once, so reordering the base's components would break this constructor.
    Cast<UBoxComponent>(GetComponentByIndex(1))->InitBoxExtent(FVector(2.0f));
}

IMPLEMENT_CLASS(AHandTestHolder, "/Script/HandTests")
void AHandTestHolder::RegisterReflection(TClassBuilder<AHandTestHolder>& C)
{
    REFLECT_PROPERTY(C, Slot);
    // AddDynamic binds a handler by its function name, so the function has to be known to
    // reflection.
    REFLECT_OVERLAP_HANDLER(C, OnSlotOverlapBegin, FUNC_Public);
}

AHandTestHolder::AHandTestHolder()
{
    Slot = CreateDefaultSubobject<UBoxComponent>(TEXT("Slot"));
    Slot->InitBoxExtent(FVector(3.0f));
    SetRootComponent(Slot);
    Slot->OnComponentBeginOverlap.AddDynamic(this, &AHandTestHolder::OnSlotOverlapBegin);
}

void AHandTestHolder::OnSlotOverlapBegin(UPrimitiveComponent*, AActor* OtherActor, UPrimitiveComponent*, int32, bool, const FHitResult&)
{
    if (AHandTestProp* Prop = Cast<AHandTestProp>(OtherActor))
    {
        // Takes the prop's location and rotation from the slot but keeps its scale. Attaching here
        // takes the prop off the hand, yet HeldBy and the hand's bIsHolding stay set until Drop,
        // and that Drop will also detach the prop from the slot.
        Prop->GetRootComponent()->AttachToComponent(Slot, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
    }
}

IMPLEMENT_CLASS(AHandTestPhysicsThing, "/Script/HandTests")
void AHandTestPhysicsThing::RegisterReflection(TClassBuilder<AHandTestPhysicsThing>& C)
{
    REFLECT_PROPERTY(C, Root);
    REFLECT_PROPERTY(C, Mesh);
    REFLECT_PROPERTY(C, Box);
}

AHandTestPhysicsThing::AHandTestPhysicsThing()
{
    Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
    SetRootComponent(Root);
    Mesh = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Mesh"));
    Mesh->SetupAttachment(Root);
    Mesh->SetRelativeScale3D(FVector(0.1f));
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    // Attached to Root and not to Mesh, so the mesh's 0.1 scale doesn't reach it: the half extent
    // stays 5, where under Mesh it would shrink to 0.5.
    Box->SetupAttachment(Root);
    Box->InitBoxExtent(FVector(5.0f));
}

FVector AHandTestPhysicsThing::GetTouchPoint() const { return GetActorLocation(); }

IMPLEMENT_CLASS(AHandTestBlock, "/Script/HandTests")
void AHandTestBlock::RegisterReflection(TClassBuilder<AHandTestBlock>& C)
{
    REFLECT_PROPERTY(C, Box);
}

AHandTestBlock::AHandTestBlock()
{
    Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
    SetRootComponent(Box);
    Box->SetCollisionProfileName(UCollisionProfile::BlockAll_ProfileName);
}

AHandTestBlock* FHandTest::SpawnBlock(const FVector& Centre, const FVector& HalfExtent)
{
    AHandTestBlock* Block = World->SpawnActor<AHandTestBlock>(Centre, FRotator::ZeroRotator);
    Block->Box->SetBoxExtent(HalfExtent);
    return Block;
}

void FHandTest::BuildFloorLevel()
{
    // Extents are half sizes: centred at -10 with a half height of 10, the slab has its top at
    // exactly Z = 0 and measures 1000 by 1000.
    SpawnBlock(FVector(0, 0, -10), FVector(500, 500, 10));
    World->SpawnActor<ANavMeshBoundsVolume>(ANavMeshBoundsVolume::StaticClass(), FTransform(FRotator::ZeroRotator, FVector(0, 0, 0),
                                                                                           FVector(6, 6, 3)));
}

void FHandTest::SetUp()
{
    // The XR system is global and outlives a test, so it is cleared before the world is built on
    // it. TearDown clears it again once the world is gone.
    FXRSystem::Get().Reset();
    FPropWorldTest::SetUp();
    Player = World->SpawnActor<APlayerController>();
    ASSERT_NE(Player, nullptr);
}

void FHandTest::TearDown()
{
    FPropWorldTest::TearDown();
    Player = nullptr;
    FXRSystem::Get().Reset();
}

ATP_MotionController* SpawnHandIn(UWorld* World, EControllerHand Side, const FTransform& Transform)
{
    // Spawning is deferred so that the side is set before FinishSpawning runs the hand's start-up.
    // A plain spawn would start it with the default side.
    ATP_MotionController* Hand = World->SpawnActorDeferred<ATP_MotionController>(ATP_MotionController::StaticClass(), Transform);
    Hand->Hand = Side;
    Hand->FinishSpawning(Transform);
    return Hand;
}

ATP_MotionController* FHandTest::SpawnHand(EControllerHand Side, const FVector& Location)
{
    return SpawnHandIn(World, Side, FTransform(Location));
}

void FHandTest::DestroyPlayer()
{
    Player->Destroy();
    Player = nullptr;
    Frames(1);
}

FVector FHandTest::SphereCentre(const ATP_MotionController* Hand) { return Hand->GrabShpere->GetComponentLocation(); }

// Moves Mover so that Part, not the actor's origin, ends at To. Strides are at most 2 units with a
// frame after each, so overlaps along the way are noticed: a distance of 5 takes 3 steps of about
// 1.67. A distance of zero still takes one step. The offset is measured once, so Part must not
// shift relative to the actor meanwhile.
void FHandTest::CarryTo(AActor* Mover, const USceneComponent* Part, const FVector& To)
{
    const FVector Offset = Mover->GetActorLocation() - Part->GetComponentLocation();
    const FVector From = Part->GetComponentLocation();
    const int32 Steps = FMath::Max(1, FMath::CeilToInt(FVector::Dist(From, To) / 2.0f));
    for (int32 I = 1; I <= Steps; ++I)
    {
        Mover->SetActorLocation(From + (To - From) * (float(I) / float(Steps)) + Offset);
        Frames(1);
    }
}

// Reading empties the record, so a later call returns just the intensities recorded since this
// one, oldest test steps excluded.
std::vector<float> FHandTest::TakeRumbles()
{
    std::vector<float> Out;
    for (const FHapticRecord& Record : FXRSystem::Get().GetHaptics())
    {
        Out.push_back(Record.Intensity);
    }
    FXRSystem::Get().ClearHaptics();
    return Out;
}
