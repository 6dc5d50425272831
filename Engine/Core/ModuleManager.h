#pragma once

#include "Core/Array.h"
#include "Core/Name.h"

#include <memory>

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;
    virtual void StartupModule() {}
    virtual void ShutdownModule() {}
    virtual bool IsGameModule() const { return false; }
};

class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};

// Modules enter themselves here at static initialisation; the engine loads them by name at start-up.
class FModuleManager
{
public:
    using FInitializer = std::unique_ptr<IModuleInterface> (*)();

    static FModuleManager& Get();

    void RegisterStaticModule(FName ModuleName, FInitializer Initializer, bool bPrimaryGameModule, const char* ProjectName = nullptr);
    // Creates the module object on the first call (running its StartupModule); null when no
    // module of that name is registered.
    IModuleInterface* LoadModule(FName ModuleName);
    IModuleInterface* GetModule(FName ModuleName) const;
    bool IsModuleLoaded(FName ModuleName) const { return GetModule(ModuleName) != nullptr; }
    bool IsModuleRegistered(FName ModuleName) const;
    FName GetPrimaryGameModuleName() const { return PrimaryGameModule; }
    // The project name the primary game module declared ("" without one).
    const FString& GetProjectName() const { return ProjectName; }
    // Shuts down and frees every loaded module, the last loaded first.
    void UnloadModulesAtShutdown();

private:
    struct FEntry
    {
        FName Name;
        FInitializer Initializer = nullptr;
        std::unique_ptr<IModuleInterface> Module;
        int32 LoadOrder = INDEX_NONE;
    };
    FEntry* Find(FName ModuleName) const;

    mutable TArray<FEntry> Entries;
    FName PrimaryGameModule;
    FString ProjectName;
    int32 NextLoadOrder = 0;
};

template <typename ModuleClass>
struct FStaticallyLinkedModuleRegistrant
{
    FStaticallyLinkedModuleRegistrant(const char* ModuleName, bool bPrimaryGameModule, const char* ProjectName = nullptr)
    {
        FModuleManager::Get().RegisterStaticModule(
            FName(ModuleName), []() -> std::unique_ptr<IModuleInterface> { return std::make_unique<ModuleClass>(); },
            bPrimaryGameModule, ProjectName);
    }
};

#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName, false);
#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName, true, GameName);
