// TSubclassOf<T>: a class that is T or derives from it.
#pragma once

#include "UObject/Class.h"

template <typename T>
class TSubclassOf
{
public:
    TSubclassOf() = default;
    TSubclassOf(std::nullptr_t) {}
    TSubclassOf(UClass* InClass) : Class(InClass) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    TSubclassOf(const TSubclassOf<U>& Other) : Class(*Other)
    {
    }

    // The class, or null when it is not T or a subclass of T.
    UClass* Get() const { return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr; }
    UClass* operator*() const { return Get(); }
    UClass* operator->() const { return Get(); }
    operator UClass*() const { return Get(); }
    T* GetDefaultObject() const
    {
        UClass* Valid = Get();
        return Valid ? static_cast<T*>(Valid->GetDefaultObject()) : nullptr;
    }

private:
    UClass* Class = nullptr;
};
