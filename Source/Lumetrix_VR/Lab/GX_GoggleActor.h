#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_DynamicActor.h"

// Goggles the level can place and dress as it likes; a plain grabbable prop.
UCLASS()
class LUMETRIX_VR_API AGX_GoggleActor : public AGX_DynamicActor
{
    GENERATED_BODY(AGX_GoggleActor, AGX_DynamicActor)
public:
    ~AGX_GoggleActor() override;
};
