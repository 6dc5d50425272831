#pragma once

#include "CoreMinimal.h"

// The module's export macro; everything links statically here.
#define LUMETRIX_VR_API

// The reflection package of the module's classes and of EGrip_Code.
#define LUMETRIX_VR_PACKAGE "/Script/Lumetrix_VR"
