#include "Lumetrix_VR.h"
#include "Core/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Lumetrix_VR, "Lumetrix_VR");
