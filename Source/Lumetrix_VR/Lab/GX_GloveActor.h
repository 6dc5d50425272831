#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

class UBoxComponent;

// The gloves: never shown, with a touch box for the level's content. Whether they are
// worn is the content's to decide; nothing here sets the flag.
UCLASS()
class LUMETRIX_VR_API AGX_GloveActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GloveActor, AGX_DynamicActor)
public:
    AGX_GloveActor();
    ~AGX_GloveActor() override;

    UPROPERTY(BlueprintReadWrite)
    bool Is_Weard_Gloves = false;

protected:
    UPROPERTY(VisibleAnywhere)
    UBoxComponent* BoxComp = nullptr;
};
