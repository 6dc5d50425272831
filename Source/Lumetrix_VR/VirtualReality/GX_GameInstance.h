#pragma once

#include "CoreMinimal.h"
#include "World/GameInstance.h"

// The module's game instance; it adds nothing to the engine's.
class UGX_GameInstance : public UGameInstance
{
    GENERATED_BODY(UGX_GameInstance, UGameInstance)
};
