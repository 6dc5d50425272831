#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/GameModeBase.h"

// The game mode: its only job is to make the motion-controller pawn the default pawn.
UCLASS()
class LUMETRIX_VR_API ATP_VRGameModeBaseCPP : public AGameModeBase
{
    GENERATED_BODY(ATP_VRGameModeBaseCPP, AGameModeBase)

public:
    ATP_VRGameModeBaseCPP();
};
