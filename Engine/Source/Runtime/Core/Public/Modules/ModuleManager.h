// FModuleManager: creates, starts and stops the program's modules, all linked statically.
//
// Each module registers a factory under its name from a static initialiser (IMPLEMENT_MODULE);
// LoadModule then creates it once and calls StartupModule. At exit, UnloadModulesAtShutdown
// calls ShutdownModule in reverse order of finished startups (a module that loads another from
// its StartupModule stops before it), then deletes them all, so a module may still call a
// dependency from its ShutdownModule.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "CoreTypes.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

#include <functional>
#include <memory>
#include <mutex>

class FModuleManager
{
public:
    using FInitializer = std::function<IModuleInterface*()>;

    // Made on first use, so registrants in any static initialiser can reach it.
    static FModuleManager& Get();

    void RegisterStaticallyLinkedModule(FName ModuleName, FInitializer Initializer);
    // The started module; null, with one error logged, when no module of that name is registered.
    IModuleInterface* LoadModule(FName ModuleName);
    template <typename ModuleType>
    static ModuleType& LoadModuleChecked(FName ModuleName)
    {
        IModuleInterface* Module = Get().LoadModule(ModuleName);
        check(Module);
        return static_cast<ModuleType&>(*Module);
    }
    // Null unless loaded.
    IModuleInterface* GetModule(FName ModuleName) const;
    bool IsModuleLoaded(FName ModuleName) const;
    void UnloadModulesAtShutdown();

private:
    FModuleManager() = default;

    // Recursive: a module's StartupModule may load the modules it depends on.
    mutable std::recursive_mutex Mutex;
    TMap<FName, FInitializer> Initializers;
    TMap<FName, std::unique_ptr<IModuleInterface>> Modules;
    TArray<FName> StartupOrder;
};

// Registers ModuleClass under a name when constructed; IMPLEMENT_MODULE makes a static one.
template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* InModuleName)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            FName(InModuleName), [] { return static_cast<IModuleInterface*>(new ModuleClass()); });
    }
};

// The extern "C" function gives the linker a symbol to keep the module's object file by.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(#ModuleName);               \
    extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

// Core passes its build's engine folder to every module that links it.
#ifdef KORVANE_ENGINE_DIR
#define KORVANE_ENGINE_DIR_TEXT TEXT(KORVANE_ENGINE_DIR)
#else
#define KORVANE_ENGINE_DIR_TEXT nullptr
#endif

// The game's primary module also defines the globals the launcher reads: the project name
// (GameName, a string literal, zero-filled to 64 characters) and the engine directory.
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
    TCHAR GInternalProjectName[64] = TEXT(GameName);                                                                   \
    const TCHAR* GForeignEngineDir = KORVANE_ENGINE_DIR_TEXT;                                                          \
    IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
