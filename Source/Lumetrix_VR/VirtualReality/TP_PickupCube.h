#pragma once

#include "CoreMinimal.h"
#include "Core/WeakObjectPtr.h"
#include "Lumetrix_VR.h"
#include "Scene/SceneTypes.h"
#include "VirtualReality/TP_InteractionInterface.h"
#include "World/Actor.h"

class ATP_MotionController;
class UStaticMeshComponent;

// The plain grabbable actor: a physics cube that a hand can pick up and drop.
UCLASS()
class LUMETRIX_VR_API ATP_PickupCube : public AActor, public ITP_InteractionInterface
{
    GENERATED_BODY(ATP_PickupCube, AActor)
public:
    ATP_PickupCube();
    ~ATP_PickupCube() override;

    void Tick(float DeltaSeconds) override;

    // Physics off; hangs on AttachTo's first child (the hand mesh) where it is.
    void Pickup_Implementation(USceneComponent* AttachTo) override;
    // Physics on; lets go where it is.
    void Drop_Implementation() override;

    UPROPERTY(VisibleAnywhere, BlueprintReadWrite)
    UStaticMeshComponent* PickupMesh = nullptr;

    // The grip of the next pickup, prepared by a prop's hand handler; Drop puts it back.
    bool bAttachToSocket = false;
    FName AttachSocketName;
    EAttachmentRule AttachRule = EAttachmentRule::KeepWorld;
    // The hand that last picked the prop up. Weak, so a hand that is gone reads null.
    TWeakObjectPtr<ATP_MotionController> HoldingController;

protected:
    void BeginPlay() override;
};
