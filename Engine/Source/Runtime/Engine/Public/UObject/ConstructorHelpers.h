// Finders for constructors: look a content class or object up by path once, when the class
// default object is made, and keep it for every later instance.
#pragma once

#include "Engine/AssetLoader.h"

namespace ConstructorHelpers
{
template <typename T>
struct FClassFinder
{
    TSubclassOf<T> Class;

    explicit FClassFinder(const TCHAR* ClassToFind)
        : Class(FAssetLoader::LoadClassAsset(T::StaticClass(), ClassToFind))
    {
    }
    bool Succeeded() const { return *Class != nullptr; }
};

template <typename T>
struct FObjectFinder
{
    T* Object = nullptr;

    explicit FObjectFinder(const TCHAR* ObjectToFind)
        : Object(static_cast<T*>(FAssetLoader::LoadAsset(T::StaticClass(), ObjectToFind)))
    {
    }
    bool Succeeded() const { return Object != nullptr; }
};

template <typename T>
struct FObjectFinderOptional
{
    explicit FObjectFinderOptional(const TCHAR* InObjectToFind) : ObjectToFind(InObjectToFind) {}
    T* Get()
    {
        if (!Object && ObjectToFind)
        {
            Object = static_cast<T*>(FAssetLoader::LoadAsset(T::StaticClass(), ObjectToFind));
            ObjectToFind = nullptr;
        }
        return Object;
    }
    bool Succeeded() { return Get() != nullptr; }

private:
    const TCHAR* ObjectToFind;
    T* Object = nullptr;
};
} // namespace ConstructorHelpers
