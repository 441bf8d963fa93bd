// TWeakObjectPtr: refers to an object without keeping it alive; reads null once it is gone,
// even if its memory is reused by a later object (the slot's serial number changes).
#pragma once

#include "UObject/Object.h"

class FWeakObjectPtr
{
public:
    FWeakObjectPtr() = default;
    FWeakObjectPtr(const UObject* Object);
    UObject* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { *this = FWeakObjectPtr(); }
    bool operator==(const FWeakObjectPtr& Other) const
    {
        return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
    }

private:
    int32 ObjectIndex = INDEX_NONE;
    int32 ObjectSerialNumber = 0;
};

template <typename T>
class TWeakObjectPtr
{
public:
    TWeakObjectPtr() = default;
    TWeakObjectPtr(const T* Object) : Weak(Object) {}
    T* Get() const { return static_cast<T*>(Weak.Get()); }
    T* operator->() const { return Get(); }
    bool IsValid() const { return Weak.IsValid(); }
    void Reset() { Weak.Reset(); }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const TWeakObjectPtr& Other) const { return Weak == Other.Weak; }

private:
    FWeakObjectPtr Weak;
};
