#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

// A coat the level can place and dress as it likes; it adds nothing to the fixed prop.
UCLASS()
class LUMETRIX_VR_API AGX_CoatActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_CoatActor, AGX_StaticActor)
public:
    ~AGX_CoatActor() override;
};
