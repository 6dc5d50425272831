/*
 * Starts the engine layer once and tears it down again, with one flag guarding both: a repeated
 * PreInit returns true without work, and Exit does nothing unless PreInit succeeded.
 */
#include "Core/EngineLoop.h"
#include "Core/Class.h"
#include "Core/ModuleManager.h"

namespace
{
bool GInitialized = false;
}

bool FEngineLoop::PreInit()
{
    if (GInitialized)
    {
        return true;
    }
    FModuleManager& Modules = FModuleManager::Get();
    const FName Primary = Modules.GetPrimaryGameModuleName();
    if (!Primary.IsNone() && !Modules.LoadModule(Primary))
    {
        // The flag stays false, so a later PreInit tries again from the start.
        return false;
    }
    FDeferredRegistration::ProcessAll();
    // Every class's default object, in registration order (a class's super first).
    const TArray<UClass*> Classes = UClass::GetAllClasses();
    for (UClass* Class : Classes)
    {
        Class->GetDefaultObject(true);
    }
    GInitialized = true;
    return true;
}

void FEngineLoop::Exit()
{
    if (!GInitialized)
    {
        return;
    }
    // Modules unload first, while the objects still exist.
    FModuleManager::Get().UnloadModulesAtShutdown();
    ShutdownObjectSystem();
    GInitialized = false;
}

bool FEngineLoop::IsInitialized() { return GInitialized; }
