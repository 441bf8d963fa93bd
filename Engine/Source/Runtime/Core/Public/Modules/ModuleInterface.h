// IModuleInterface: what a module implements to be started and stopped by FModuleManager.
// FDefaultModuleImpl and FDefaultGameModuleImpl serve modules with nothing to do at either time.
#pragma once

class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;

    // Called once, right after the module is created by FModuleManager::LoadModule.
    virtual void StartupModule() {}
    // Called once at shutdown, before the module is deleted; modules loaded later stop first.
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
