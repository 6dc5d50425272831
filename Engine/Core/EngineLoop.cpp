#include "Core/EngineLoop.h"
#include "Core/Class.h"
#include "Core/ModuleManager.h"

namespace
{
bool GInitialized = false;
}

TArray<std::function<void()>>& FEngineLoop::OnPostEngineInit()
{
    static TArray<std::function<void()>> Hooks;
    return Hooks;
}

TArray<std::function<void()>>& FEngineLoop::OnPreExit()
{
    static TArray<std::function<void()>> Hooks;
    return Hooks;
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
    for (const std::function<void()>& Hook : OnPostEngineInit())
    {
        Hook();
    }
    return true;
}

void FEngineLoop::Exit()
{
    if (!GInitialized)
    {
        return;
    }
    for (const std::function<void()>& Hook : OnPreExit())
    {
        Hook();
    }
    FModuleManager::Get().UnloadModulesAtShutdown();
    ShutdownObjectSystem();
    GInitialized = false;
}

bool FEngineLoop::IsInitialized() { return GInitialized; }
