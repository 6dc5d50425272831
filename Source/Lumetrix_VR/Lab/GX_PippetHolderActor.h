#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "VirtualReality/GX_StaticActor.h"

// The pipette's holder: the pipette snaps into its socket "Holder_Socket_Pippet".
UCLASS()
class LUMETRIX_VR_API AGX_PippetHolderActor : public AGX_StaticActor
{
    GENERATED_BODY(AGX_PippetHolderActor, AGX_StaticActor)
public:
    AGX_PippetHolderActor();
    ~AGX_PippetHolderActor() override;
};
