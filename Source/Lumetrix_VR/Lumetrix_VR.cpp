#include "Lumetrix_VR.h"
#include "Core/ModuleManager.h"

// The project is Pelmora; its game module is Lumetrix_VR.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Lumetrix_VR, "Pelmora");
