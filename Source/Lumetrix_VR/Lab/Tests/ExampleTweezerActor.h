#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UCapsuleComponent;
class UPrimitiveComponent;
class UStaticMeshComponent;
struct FHitResult;

// The worked example of Source/Lumetrix_VR/README.md, "Writing a lab prop": the grid
// tweezers' hand touch and their step checks. It lives with the tests, in their package, so
// that the lab's own class keeps its name; the README's code is this file's and the
// source's, word for word (ExampleTweezerTests checks it).
UCLASS()
class AExampleTweezerActor : public AGX_DynamicActor
{
    GENERATED_BODY(AExampleTweezerActor, AGX_DynamicActor)
public:
    AExampleTweezerActor();

    void Tick(float DeltaSeconds) override;

    UFUNCTION()
    void OnTweezerBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
                               int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

    UPROPERTY(VisibleAnywhere)
    UStaticMeshComponent* tweezer_grid = nullptr;

protected:
    UPROPERTY(VisibleAnywhere)
    UCapsuleComponent* tweezerMainCapsuleComp = nullptr;
};
