#pragma once

#include "CoreMinimal.h"
#include "Lumetrix_VR.h"
#include "World/GameInstance.h"

// The module's game instance; it adds nothing to the engine's.
UCLASS()
class LUMETRIX_VR_API UGX_GameInstance : public UGameInstance
{
    GENERATED_BODY(UGX_GameInstance, UGameInstance)
};
