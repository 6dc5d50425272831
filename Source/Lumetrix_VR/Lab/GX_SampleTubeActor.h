#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

// The yellow sample tube rack: the pipette's tip takes the sample from it.
UCLASS()
class LUMETRIX_VR_API AGX_SampleTubeActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_SampleTubeActor, AGX_StaticActor)
public:
    AGX_SampleTubeActor();
    ~AGX_SampleTubeActor() override;
};
