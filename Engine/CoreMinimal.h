#pragma once

// Game code includes "CoreMinimal.h" as in any engine project; the real list lives in Core/.
#include "Core/CoreMinimal.h"
