#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

// The cleanup cart: its box is the load area. It does nothing itself; the props that
// touch it know it by its class. Nothing attaches to it.
UCLASS()
class LUMETRIX_VR_API AGX_CleanTableCompActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_CleanTableCompActor, AGX_StaticActor)
public:
    AGX_CleanTableCompActor();
    ~AGX_CleanTableCompActor() override;
};
