#pragma once

// The lab's game mode: the module's game mode with the lab's pawn as the default pawn.

#include "CoreMinimal.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"

class ALabGameMode_C : public ATP_VRGameModeBaseCPP
{
    GENERATED_BODY(ALabGameMode_C, ATP_VRGameModeBaseCPP)
public:
    ALabGameMode_C();
};
