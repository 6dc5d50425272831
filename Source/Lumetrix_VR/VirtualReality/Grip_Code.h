#pragma once

#include "CoreMinimal.h"

// The grip state of one hand.
UENUM(BlueprintType)
enum class EGrip_Code : uint8
{
    Open = 0 UMETA(DisplayName = "Open"),
    CanGrab = 1 UMETA(DisplayName = "CanGrab"),
    Grab = 2 UMETA(DisplayName = "Grab"),
};
DECLARE_ENUM_REFLECTION(EGrip_Code)
