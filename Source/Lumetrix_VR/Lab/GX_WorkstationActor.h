#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UAudioComponent;
class UBoxComponent;
class UParticleSystemComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;
struct FHitResult;

// The coolant workstation: fetched from the hood, cooled with the dewar's nitrogen, given
// ethane through the tip in its centre cup, carried onto the instrument's platform, and
// the grid box in it takes the plunged grid. Its waits count frames.
UCLASS()
class LUMETRIX_VR_API AGX_WorkstationActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_WorkstationActor, AGX_DynamicActor)
public:
    AGX_WorkstationActor();
    ~AGX_WorkstationActor() override;

    void Tick(float DeltaSeconds) override;

    // Something in the centre cup: the dewar, the instrument, a hand, the ethane tip.
    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    // The grid tweezers at the grid box.
    UFUNCTION()
    void OnGridBoxOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
    UFUNCTION()
    float GetEthaneProgress();

    // The blue grid box standing in the workstation.
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* Workstation_P3 = nullptr;
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* Workstation_P2 = nullptr;
    // The centre cup.
    UPROPERTY(BlueprintReadWrite)
    UBoxComponent* BoxComp = nullptr;
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* Workstation_P0 = nullptr;
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* Workstation_P1 = nullptr;

    // Content raises these two: on the desk (36 -> 1), back in the hood (37 -> 33).
    UPROPERTY(BlueprintReadWrite)
    bool is_OnTable = false;
    UPROPERTY(BlueprintReadWrite)
    bool is_PutBack = false;
    // Frames of ethane so far, up to 500; counts while content holds Is_EthaneAdding.
    UPROPERTY(BlueprintReadWrite)
    float Ethane_Progress = 0.0f;
    UPROPERTY(BlueprintReadWrite)
    bool Is_EthaneAdding = false;
    // Raised by the nitrogen poured at its step; CoolDownTime then counts frames for good.
    UPROPERTY(BlueprintReadWrite)
    bool Is_CoolingDown = false;
    UPROPERTY(BlueprintReadWrite)
    float CoolDownTime = 0.0f;

protected:
    // The steam over the poured nitrogen; null when its template is missing.
    UPROPERTY(VisibleAnywhere)
    UParticleSystemComponent* FrozenFX = nullptr;
    // The nitrogen's surface.
    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* Water_Mesh = nullptr;

private:
    UPROPERTY(VisibleAnywhere)
    UAudioComponent* PouringSound = nullptr;
};
