#pragma once

#include "CoreMinimal.h"
#include "Scene/MeshComponent.h"

class UAnimInstance;
class USkeletalMesh;

namespace EAnimationMode
{
enum Type : uint8
{
    AnimationBlueprint,
    AnimationSingleNode,
    AnimationCustomMode,
};
}

// Shows a skeletal mesh asset: its sockets and materials, and an animation instance of the
// chosen class. No collision shape of its own (the game's hands collide through other parts).
class USkeletalMeshComponent : public UMeshComponent
{
    GENERATED_BODY(USkeletalMeshComponent, UMeshComponent)

public:
    void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
    USkeletalMesh* GetSkeletalMesh() const { return SkeletalMesh; }

    void SetAnimationMode(EAnimationMode::Type InAnimationMode);
    EAnimationMode::Type GetAnimationMode() const { return AnimationMode; }
    // In animation-Blueprint mode with a mesh, makes a new instance of the class (a UAnimInstance
    // subclass) owned by this component; otherwise, or for a null class, there is none.
    void SetAnimInstanceClass(UClass* NewClass);
    UClass* GetAnimClass() const { return AnimClass; }
    UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

    void SetCastShadow(bool bNewCastShadow) { CastShadow = bNewCastShadow; }

    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    UPROPERTY() USkeletalMesh* SkeletalMesh = nullptr;
    UPROPERTY() UClass* AnimClass = nullptr;
    UPROPERTY() UAnimInstance* AnimScriptInstance = nullptr;
    UPROPERTY() bool CastShadow = true;

    USkeletalMeshComponent();

protected:
    const IMeshAsset* GetMeshAsset() const override;

private:
    void InitAnim();
    EAnimationMode::Type AnimationMode = EAnimationMode::AnimationBlueprint;
};
