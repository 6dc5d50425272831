#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

class UCapsuleComponent;
class UStaticMeshComponent;

// A gas tank with a large and a small knob and two gauge pointers. By itself a still
// model: it does not tick. The ethane tank brings it to life.
UCLASS()
class LUMETRIX_VR_API AGX_AirTankActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_AirTankActor, AGX_StaticActor)
public:
    AGX_AirTankActor();
    ~AGX_AirTankActor() override;

    void Tick(float DeltaSeconds) override;

    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* firstKnob = nullptr;
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* secondKnob = nullptr;
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* firstPointer = nullptr;
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* secondPointer = nullptr;
    // The small knob's touch volume.
    UPROPERTY(BlueprintReadWrite)
    UCapsuleComponent* secondKnobCollisionComp = nullptr;
    UPROPERTY(BlueprintReadWrite)
    bool m_isSecondKnobOn = false;
    UPROPERTY(BlueprintReadWrite)
    bool m_isFirstKnobOn = false;
};
