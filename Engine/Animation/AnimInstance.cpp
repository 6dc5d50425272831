/*
 * Registers the animation instance class as transient and tied to a skeletal mesh component as its
 * outer.
 */
#include "Animation/AnimInstance.h"
#include "Scene/SkeletalMeshComponent.h"

IMPLEMENT_CLASS(UAnimInstance, "/Script/Engine")
void UAnimInstance::RegisterReflection(TClassBuilder<UAnimInstance>& C)
{
    C.ClassFlags(CLASS_Transient);
    C.Within<USkeletalMeshComponent>();
}
