#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

class UBoxComponent;
class UStaticMeshComponent;

// The petri dish with the grid lying in it. It is accessible (the grid can be taken) while
// its cover is off; the cover and the grid tweezers do the work, the dish only holds.
UCLASS()
class LUMETRIX_VR_API AGX_PetridishActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_PetridishActor, AGX_StaticActor)
public:
    AGX_PetridishActor();
    ~AGX_PetridishActor() override;

    // The grid lying in the dish; the tweezers hide it when they take the grid.
    UStaticMeshComponent* GetGrid() const { return petridish_grid; }

protected:
    UPROPERTY(BlueprintReadWrite)
    UStaticMeshComponent* petridish_grid = nullptr;

    // The dish's body, which the cover touches.
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* boxComp = nullptr;
};
