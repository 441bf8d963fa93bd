/*
 * Keeps a table of module factories by name, creates a module the first time it is loaded, and
 * shuts modules down in reverse order of startup. One mutex guards the tables; it is recursive
 * because StartupModule and ShutdownModule run under it and may call back into the manager. The
 * manager owns the modules, so pointers it hands out are good until UnloadModulesAtShutdown.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName, FInitializer Initializer)
{
    std::lock_guard<std::recursive_mutex> Lock(Mutex);
    Initializers.Add(ModuleName, std::move(Initializer));
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
    std::lock_guard<std::recursive_mutex> Lock(Mutex);
    if (const std::unique_ptr<IModuleInterface>* Loaded = Modules.Find(ModuleName))
    {
        return Loaded->get();
    }
    const FInitializer* Initializer = Initializers.Find(ModuleName);
    if (!Initializer)
    {
        UE_LOG(LogCore, Error, TEXT("No module named '%s' is linked into this program"), *ModuleName.ToString());
        return nullptr;
    }
    IModuleInterface* Module = (*Initializer)();
    // Known before StartupModule, so a module asking for itself there gets itself back.
    Modules.Add(ModuleName, std::unique_ptr<IModuleInterface>(Module));
    Module->StartupModule();
    // Recorded only after StartupModule returns, so a module loaded from inside it is listed
    // earlier and shut down later than the one that needed it.
    StartupOrder.Add(ModuleName);
    return Module;
}

// Looks up only; a module that has not been loaded gives null.
IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
    std::lock_guard<std::recursive_mutex> Lock(Mutex);
    const std::unique_ptr<IModuleInterface>* Loaded = Modules.Find(ModuleName);
    return Loaded ? Loaded->get() : nullptr;
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
    return GetModule(ModuleName) != nullptr;
}

void FModuleManager::UnloadModulesAtShutdown()
{
    std::lock_guard<std::recursive_mutex> Lock(Mutex);
    // Shuts everything down before the next loop destroys anything, so a module can still reach
    // the others from its ShutdownModule.
    for (int32 Index = StartupOrder.Num() - 1; Index >= 0; --Index)
    {
        if (std::unique_ptr<IModuleInterface>* Loaded = Modules.Find(StartupOrder[Index]))
        {
            (*Loaded)->ShutdownModule();
        }
    }
    for (int32 Index = StartupOrder.Num() - 1; Index >= 0; --Index)
    {
        Modules.Remove(StartupOrder[Index]);
    }
    StartupOrder.Reset();
    Modules.Empty();
}
