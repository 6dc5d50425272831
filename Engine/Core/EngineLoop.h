#pragma once

#include "Core/Array.h"
#include "Core/Name.h"

#include <functional>

// Start-up and shutdown of the engine layer, shared by the tests, the runner and `pelmora`.
//
// PreInit: loads the primary game module by name (the one IMPLEMENT_PRIMARY_GAME_MODULE
// registered, if any), processes the queued class and enum registrations
// (building every class's reflection data), then builds every class's default object, so each
// constructor runs once per class before any level loads.
// Exit: unloads the modules and frees every object.
struct FEngineLoop
{
    static bool PreInit();
    static void Exit();
    static bool IsInitialized();
};
