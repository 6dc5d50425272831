/*
 * Keeps one table of the modules linked into the program: registration stores a name and a factory
 * function, the first load builds the object and numbers it, and shutdown walks those numbers
 * backwards. A module has to be registered before it can be loaded, since loading looks the name
 * up in the same table.
 */
#include "Core/ModuleManager.h"
#include "Core/Log.h"

FModuleManager& FModuleManager::Get()
{
    // Built on the first call, so registrants running during static initialisation find it ready
    // whatever order their source files initialise in.
    static FModuleManager Instance;
    return Instance;
}

void FModuleManager::RegisterStaticModule(FName ModuleName, FInitializer Initializer, bool bPrimaryGameModule, const char* InProjectName)
{
    checkf(!Find(ModuleName), TEXT("Module %s is registered twice"), *ModuleName.ToString());
    FEntry Entry;
    Entry.Name = ModuleName;
    Entry.Initializer = Initializer;
    Entries.Add(std::move(Entry));
    if (bPrimaryGameModule)
    {
        checkf(PrimaryGameModule.IsNone(), TEXT("Two primary game modules: %s and %s"), *PrimaryGameModule.ToString(), *ModuleName.ToString());
        PrimaryGameModule = ModuleName;
        ProjectName = InProjectName ? InProjectName : "";
    }
}

FModuleManager::FEntry* FModuleManager::Find(FName ModuleName) const
{
    for (FEntry& Entry : Entries)
    {
        if (Entry.Name == ModuleName) return &Entry;
    }
    return nullptr;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
    FEntry* Entry = Find(ModuleName);
    if (!Entry)
    {
        UE_LOG(LogCore, Error, TEXT("No module named %s is linked into this program"), *ModuleName.ToString());
        return nullptr;
    }
    if (!Entry->Module)
    {
        Entry->Module = Entry->Initializer();
        // Numbered before StartupModule runs, so a module first loaded from inside that call gets
        // a higher number and is shut down earlier.
        Entry->LoadOrder = NextLoadOrder++;
        Entry->Module->StartupModule();
    }
    return Entry->Module.get();
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
    const FEntry* Entry = Find(ModuleName);
    return Entry ? Entry->Module.get() : nullptr;
}

bool FModuleManager::IsModuleRegistered(FName ModuleName) const
{
    return Find(ModuleName) != nullptr;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    for (int32 Order = NextLoadOrder - 1; Order >= 0; --Order)
    {
        for (FEntry& Entry : Entries)
        {
            if (Entry.Module && Entry.LoadOrder == Order)
            {
                Entry.Module->ShutdownModule();
                Entry.Module.reset();
                Entry.LoadOrder = INDEX_NONE;
            }
        }
    }
    NextLoadOrder = 0;
}
