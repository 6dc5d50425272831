#pragma once

// The game mode for a headset used with a gamepad: the module's game mode with the
// module's gamepad pawn as the default pawn. A level picks it by naming it.

#include "CoreMinimal.h"
#include "VirtualReality/TP_VRGameModeBaseCPP.h"

class AGamePadGameMode_C : public ATP_VRGameModeBaseCPP
{
    GENERATED_BODY(AGamePadGameMode_C, ATP_VRGameModeBaseCPP)
public:
    AGamePadGameMode_C();
};
