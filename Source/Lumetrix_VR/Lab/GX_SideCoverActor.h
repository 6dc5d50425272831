#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"
#include "World/TimerManager.h"

class UPrimitiveComponent;
struct FHitResult;

// The cover of the instrument's side port: a hand's grab sphere opens it (it hides) and it
// shows again 5 seconds after the latest such touch. Hidden, it still takes touches.
UCLASS()
class LUMETRIX_VR_API AGX_SideCoverActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_SideCoverActor, AGX_StaticActor)
public:
    AGX_SideCoverActor();
    ~AGX_SideCoverActor() override;

    UFUNCTION()
    void OnOverlapBegin(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                        int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    // The timer's target: the cover is back.
    void ShowCover();

    FTimerHandle CoverTimerHandle;
    // Set by the first touch of a grab sphere.
    bool bIsPortOpened = false;
};
