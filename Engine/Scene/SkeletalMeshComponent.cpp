/*
 * Keeps at most one animation instance in use, fitting the current mesh, animation mode and class,
 * and updates it on each tick. The three setters store their value and then call InitAnim, which
 * compares the wanted class with that of the current instance and replaces the instance only when
 * they differ. The setters can therefore be called in any order.
 */
#include "Scene/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Assets/Material.h"
#include "Assets/SkeletalMesh.h"

IMPLEMENT_CLASS(USkeletalMeshComponent, "/Script/Engine")
void USkeletalMeshComponent::RegisterReflection(TClassBuilder<USkeletalMeshComponent>& C)
{
    REFLECT_PROPERTY(C, SkeletalMesh, CPF_EditAnywhere | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(C, AnimClass, CPF_EditAnywhere | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(C, AnimScriptInstance);
    REFLECT_PROPERTY(C, CastShadow, CPF_EditAnywhere | CPF_BlueprintReadOnly);
}

USkeletalMeshComponent::USkeletalMeshComponent()
{
    // The animation instance updates once per frame, after its owner's Tick.
    PrimaryComponentTick.bCanEverTick = true;
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool)
{
    SkeletalMesh = NewMesh;
    InitAnim();
}

void USkeletalMeshComponent::SetAnimationMode(EAnimationMode::Type InAnimationMode)
{
    AnimationMode = InAnimationMode;
    InitAnim();
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
    AnimClass = NewClass;
    InitAnim();
}

void USkeletalMeshComponent::InitAnim()
{
    // A missing mesh, another mode, a null class or one not derived from UAnimInstance gives null
    // here, meaning no instance.
    UClass* Wanted = (SkeletalMesh && AnimationMode == EAnimationMode::AnimationBlueprint && AnimClass &&
                      AnimClass->IsChildOf(UAnimInstance::StaticClass()))
                         ? AnimClass
                         : nullptr;
    // Keeping a matching instance preserves its state, so a new mesh with the same class does not
    // start the animation over.
    if (AnimScriptInstance && AnimScriptInstance->GetClass() == Wanted)
        return;
    if (AnimScriptInstance)
        AnimScriptInstance->MarkPendingKill();
    AnimScriptInstance = Wanted ? NewObject<UAnimInstance>(this, Wanted) : nullptr;
    // The member is set first, so GetAnimInstance already returns the new instance while it
    // initializes.
    if (AnimScriptInstance)
        AnimScriptInstance->NativeInitializeAnimation();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (AnimScriptInstance)
        AnimScriptInstance->NativeUpdateAnimation(DeltaTime);
}

const IMeshAsset* USkeletalMeshComponent::GetMeshAsset() const
{
    return SkeletalMesh;
}
