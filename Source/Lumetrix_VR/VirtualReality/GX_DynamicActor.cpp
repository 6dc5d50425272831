/*
 * Carries a lab prop through being grabbed, dropped and sent home. A hand's grab arrives as
 * Pickup_Implementation, which attaches the root to the hand mesh by the grip stored in
 * bAttachToSocket, AttachSocketName and AttachRule; Drop_Implementation detaches it and puts that
 * grip back to its defaults, so a socket grip lasts for one pickup. BeginPlay must have run before
 * a reset, because it records the transform ResetActorState returns to. StartResetTimer runs that
 * same reset after a delay.
 */
#include "VirtualReality/GX_DynamicActor.h"

#include "Physics/StaticMeshComponent.h"
#include "VirtualReality/TP_MotionController.h"
#include "XR/MotionControllerComponent.h"

IMPLEMENT_CLASS(AGX_DynamicActor, LUMETRIX_VR_PACKAGE)
void AGX_DynamicActor::RegisterReflection(TClassBuilder<AGX_DynamicActor>& C)
{
    REFLECT_PROPERTY(C, m_isPickable, CPF_EditInstanceOnly, EAccess::Protected);
    REFLECT_FUNCTION(C, ResetActorState, {}, FUNC_Public);
}

AGX_DynamicActor::AGX_DynamicActor()
{
    PickupMesh->SetSimulatePhysics(false);
}

AGX_DynamicActor::~AGX_DynamicActor() = default;

void AGX_DynamicActor::BeginPlay()
{
    Super::BeginPlay();
    // Without a root there is no place to remember, so a later reset would aim at the identity
    // transform.
    InitialTransform = GetRootComponent() ? GetRootComponent()->GetComponentTransform() : FTransform::Identity;
}

USceneComponent* AGX_DynamicActor::GetComponentByIndex(int32 Index) const
{
    return Index == 0 ? GetRootComponent() : nullptr;
}

void AGX_DynamicActor::Pickup_Implementation(USceneComponent* AttachTo)
{
    // Whatever comes of the grab, the prop stops falling.
    PickupMesh->SetSimulatePhysics(false);
    // The hand passes its motion controller component; anything else is turned away before the
    // grip state or the holder changes.
    if (!m_isPickable || !AttachTo || !AttachTo->IsA<UMotionControllerComponent>())
    {
        return;
    }
    ATP_MotionController* Hand = Cast<ATP_MotionController>(AttachTo->GetOwner());
    if (!Hand)
    {
        // A motion controller whose owner is not a hand actor leaves no holder behind, so the next
        // drop will not touch an earlier hand.
        HoldingController.Reset();
        return;
    }
    HoldingController = Hand;
    Hand->bIsHolding = true;

    USceneComponent* Root = GetRootComponent();
    // Child 0 of the motion controller is the hand mesh. ATP_MotionController::ReleaseActor
    // compares the prop's attach parent with that same child, so both must keep using one index.
    USceneComponent* HandMesh = AttachTo->GetChildComponent(0);
    if (Root && bAttachToSocket)
    {
        // Location and rotation follow AttachRule, while scale keeps its world value, so the hand
        // mesh's own scale does not resize the prop.
        Root->AttachToComponent(HandMesh, FAttachmentTransformRules(AttachRule, AttachRule, EAttachmentRule::KeepWorld, false), AttachSocketName);
        UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Root);
        if (Hand->Hand == EControllerHand::Left && AttachRule == EAttachmentRule::SnapToTarget && Mesh)
        {
            // The left hand is the right one mirrored: turn the prop over about its own
            // forward axis so it sits in the palm the same way. Collision stays physics
            // only afterwards.
            Mesh->SetCollisionEnabled(ECollisionEnabled::NoCollision);
            FRotator Turned = Mesh->GetComponentRotation();
            // A prop snapped in at a roll of 10 degrees ends at 190, the same pose as -170.
            Turned.Roll += 180.0f;
            Mesh->SetWorldRotation(Turned);
            Mesh->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly);
        }
    }
    else if (Root)
    {
        // With no prepared socket the prop keeps its world place and from then on moves with the
        // hand.
        Root->AttachToComponent(HandMesh, FAttachmentTransformRules::KeepWorldTransform);
    }
    bIsGrabbed = true;
}

void AGX_DynamicActor::Drop_Implementation()
{
    PickupMesh->SetSimulatePhysics(true);
    DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
    // The three grip fields go back together; the next pickup keeps the prop where it was taken
    // unless PropRules::PrepareSocketGrip runs again first.
    bAttachToSocket = false;
    AttachSocketName = NAME_None;
    AttachRule = EAttachmentRule::KeepWorld;
    ATP_MotionController* Hand = HoldingController.Get();
    if (Hand)
    {
        // The same grip pose the hand's constructor sets, so a pose meant for this prop does not
        // carry over to the next one.
        Hand->GripHandGesture = {2.0f, 1.0f};
    }
    bIsGrabbed = false;
    if (Hand)
    {
        // The hand's CanGrab state leaves this flag as it is. If it stayed true here, a hand still
        // hovering over the dropped prop would count as holding, and PrepareSocketGrip would
        // refuse it.
        Hand->bIsHolding = false;
    }
}

void AGX_DynamicActor::ResetActorState()
{
    SetActorTransform(InitialTransform);
    // With physics off the prop stays at its start place instead of falling from it.
    PickupMesh->SetSimulatePhysics(false);
}

void AGX_DynamicActor::StartResetTimer(float Seconds)
{
    FTimerManager& Timers = GetWorldTimerManager();
    if (ResetTimerHandle.IsValid())
    {
        // Clearing first leaves a single pending reset, counted from the latest call.
        Timers.ClearTimer(ResetTimerHandle);
    }
    // Through the virtual, so a prop's own reset runs.
    Timers.SetTimer(ResetTimerHandle, this, &AGX_DynamicActor::ResetActorState, Seconds, false);
}
