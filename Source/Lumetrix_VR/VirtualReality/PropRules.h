#pragma once

#include "CoreMinimal.h"

class AActor;
class AGX_DynamicActor;
class ATP_MotionController;
class UPrimitiveComponent;

// What every lab prop's overlap handlers ask of a touch, written once. None of it is
// reflected: content never calls these, the props do. The training step has its own
// two helpers on the training state (AGX_LevelScriptActor::ReadStatus, AdvanceStatus).
namespace PropRules
{
// The hand OtherActor is, or null for anything else (null included).
ATP_MotionController* AsHand(AActor* OtherActor);

// The hand whose grab sphere OtherComp is. Null when OtherComp is another part of a hand
// (its mesh, its motion controller) or belongs to no hand at all.
ATP_MotionController* HandOfGrabSphere(AActor* OtherActor, const UPrimitiveComponent* OtherComp);

// When OtherActor is a hand that holds nothing, prepares Prop's next pickup by that hand as
// a socket grip: the prop snaps to HandSocket of the hand mesh, and the hand grips with the
// pose {Pose0, Pose1}. A hand that holds something, or anything else, changes nothing.
// True when the grip was prepared.
bool PrepareSocketGrip(AGX_DynamicActor& Prop, AActor* OtherActor, FName HandSocket, float Pose0, float Pose1);
}
