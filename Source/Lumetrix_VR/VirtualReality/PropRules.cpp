/*
 * Sorts out what touched a prop and, for a free hand, stores the grip that its next pickup will
 * use. The prop half is read by AGX_DynamicActor::Pickup_Implementation, the pose half by the
 * hand's UpdateHandAnimation while it grips.
 */
#include "VirtualReality/PropRules.h"

#include "Physics/SphereComponent.h"
#include "VirtualReality/GX_DynamicActor.h"
#include "VirtualReality/TP_MotionController.h"

namespace PropRules
{
ATP_MotionController* AsHand(AActor* OtherActor)
{
    return Cast<ATP_MotionController>(OtherActor);
}

ATP_MotionController* HandOfGrabSphere(AActor* OtherActor, const UPrimitiveComponent* OtherComp)
{
    ATP_MotionController* Hand = AsHand(OtherActor);
    // Compares the component itself, so another sphere on the same hand would not match.
    return Hand && OtherComp && OtherComp == Hand->GrabShpere ? Hand : nullptr;
}

bool PrepareSocketGrip(AGX_DynamicActor& Prop, AActor* OtherActor, FName HandSocket, float Pose0, float Pose1)
{
    ATP_MotionController* Hand = AsHand(OtherActor);
    // A hand that already holds something keeps its grip and its pose.
    if (!Hand || Hand->bIsHolding)
    {
        return false;
    }
    Prop.bAttachToSocket = true;
    Prop.AttachSocketName = HandSocket;
    Prop.AttachRule = EAttachmentRule::SnapToTarget;
    Hand->GripHandGesture = {Pose0, Pose1};
    return true;
}
}
