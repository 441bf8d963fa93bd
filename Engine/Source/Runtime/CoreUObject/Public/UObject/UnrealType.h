// Reflected properties: what the engine knows of one member of a class, a record or a function's
// parameter block. A property knows its name, flags, place and size, how to make, copy, destroy,
// write as text and read from text one value, and which objects a value refers to. Properties
// are plain C++ objects owned by their UStruct; they are made by the registration blocks
// (ReflectionBuilder.h), which pick the kind from the member's C++ type.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UClass;
class UObject;
class UScriptStruct;
class UStruct;
class FReferenceCollector;

class FProperty
{
public:
    FProperty(FName InName, int32 InOffset, int32 InElementSize, EPropertyFlags InFlags);
    virtual ~FProperty() = default;
    FProperty(const FProperty&) = delete;
    FProperty& operator=(const FProperty&) = delete;

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) != 0; }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return (PropertyFlags & Flags) == Flags; }
    void SetPropertyFlags(EPropertyFlags Flags) { PropertyFlags |= Flags; }
    int32 GetOffset_ForInternal() const { return Offset; }
    int32 GetSize() const { return ElementSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    int32 ArrayDim = 1;

    template <typename ValueType = void>
    ValueType* ContainerPtrToValuePtr(void* Container) const
    {
        return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset);
    }
    template <typename ValueType = void>
    const ValueType* ContainerPtrToValuePtr(const void* Container) const
    {
        return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset);
    }

    // The C++ type as written in code ("float", "FString", "UUserWidget*").
    virtual FString GetCPPType() const = 0;
    // Value operations; Dest and Src point at the value, not at its container.
    virtual void InitializeValue(void* Dest) const = 0;
    virtual void DestroyValue(void* Dest) const = 0;
    virtual void CopyCompleteValue(void* Dest, const void* Src) const = 0;
    // The value as the engine writes it in text (content files, console output).
    virtual void ExportTextItem(FString& ValueStr, const void* PropertyValue) const = 0;
    // Reads a value from text; returns false, leaving the value as it was, when the text does not
    // hold one.
    virtual bool ImportText(const TCHAR* Buffer, void* PropertyValue) const = 0;
    // Reports the objects the value refers to, for the garbage collector.
    virtual void AddReferencedObjects(void* PropertyValue, FReferenceCollector& Collector) const {}
    virtual bool ContainsObjectReference() const { return false; }

    // Where in a parameter block or in code this property sits; set by its owner.
    void SetOffset(int32 InOffset) { Offset = InOffset; }
    void SetMinAlignment(int32 InAlignment) { MinAlignment = InAlignment; }

private:
    FName Name;
    int32 Offset;
    int32 ElementSize;
    int32 MinAlignment = 1;
    EPropertyFlags PropertyFlags;
};

template <typename PropertyType>
PropertyType* CastField(FProperty* Property)
{
    return dynamic_cast<PropertyType*>(Property);
}
template <typename PropertyType>
const PropertyType* CastField(const FProperty* Property)
{
    return dynamic_cast<const PropertyType*>(Property);
}

// Value operations of a property whose value is one C++ object of type T.
template <typename T>
class TProperty : public FProperty
{
public:
    using TCppType = T;
    TProperty(FName InName, int32 InOffset, EPropertyFlags InFlags) : FProperty(InName, InOffset, sizeof(T), InFlags)
    {
        SetMinAlignment(alignof(T));
    }

    static const T& GetPropertyValue(const void* PropertyValue) { return *static_cast<const T*>(PropertyValue); }
    static void SetPropertyValue(void* PropertyValue, const T& Value) { *static_cast<T*>(PropertyValue) = Value; }
    const T& GetPropertyValue_InContainer(const void* Container) const
    {
        return *ContainerPtrToValuePtr<T>(Container);
    }
    void SetPropertyValue_InContainer(void* Container, const T& Value) const
    {
        *ContainerPtrToValuePtr<T>(Container) = Value;
    }

    void InitializeValue(void* Dest) const override { ::new (Dest) T(); }
    void DestroyValue(void* Dest) const override { static_cast<T*>(Dest)->~T(); }
    void CopyCompleteValue(void* Dest, const void* Src) const override
    {
        *static_cast<T*>(Dest) = *static_cast<const T*>(Src);
    }
};

// Numbers: integers and floating point, read and written through the widest type of each kind.
class FNumericProperty
{
public:
    virtual ~FNumericProperty() = default;
    virtual bool IsFloatingPoint() const = 0;
    virtual bool IsInteger() const { return !IsFloatingPoint(); }
    virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
    virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
    virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
    virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
};

template <typename T>
class TNumericProperty : public TProperty<T>, public FNumericProperty
{
public:
    using TProperty<T>::TProperty;
    bool IsFloatingPoint() const override { return std::is_floating_point_v<T>; }
    void SetIntPropertyValue(void* Data, int64 Value) const override { *static_cast<T*>(Data) = T(Value); }
    void SetFloatingPointPropertyValue(void* Data, double Value) const override;
    int64 GetSignedIntPropertyValue(const void* Data) const override { return int64(*static_cast<const T*>(Data)); }
    double GetFloatingPointPropertyValue(const void* Data) const override { return double(*static_cast<const T*>(Data)); }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
};

class FByteProperty : public TNumericProperty<uint8>
{
public:
    using TNumericProperty::TNumericProperty;
    FString GetCPPType() const override { return TEXT("uint8"); }
};
class FIntProperty : public TNumericProperty<int32>
{
public:
    using TNumericProperty::TNumericProperty;
    FString GetCPPType() const override { return TEXT("int32"); }
};
class FInt64Property : public TNumericProperty<int64>
{
public:
    using TNumericProperty::TNumericProperty;
    FString GetCPPType() const override { return TEXT("int64"); }
};
class FFloatProperty : public TNumericProperty<float>
{
public:
    using TNumericProperty::TNumericProperty;
    FString GetCPPType() const override { return TEXT("float"); }
};
class FDoubleProperty : public TNumericProperty<double>
{
public:
    using TNumericProperty::TNumericProperty;
    FString GetCPPType() const override { return TEXT("double"); }
};

// A native one-byte bool (not a bit field).
class FBoolProperty : public TProperty<bool>
{
public:
    using TProperty::TProperty;
    FString GetCPPType() const override { return TEXT("bool"); }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    // Takes "true"/"false" in any case, and numbers (non-zero is true).
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
};

class FStrProperty : public TProperty<FString>
{
public:
    using TProperty::TProperty;
    FString GetCPPType() const override { return TEXT("FString"); }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
};

class FNameProperty : public TProperty<FName>
{
public:
    using TProperty::TProperty;
    FString GetCPPType() const override { return TEXT("FName"); }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
};

class FTextProperty : public TProperty<FText>
{
public:
    using TProperty::TProperty;
    FString GetCPPType() const override { return TEXT("FText"); }
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
};

// A pointer to an object of PropertyClass or a subclass. Text form: the object's path name, or
// "None". The class is looked up when first asked for, so two classes may refer to each other.
class FObjectPropertyBase : public TProperty<UObject*>
{
public:
    using FClassGetter = UClass* (*)();
    FObjectPropertyBase(FName InName, int32 InOffset, EPropertyFlags InFlags, FClassGetter InPropertyClass);

    UClass* GetPropertyClass() const { return PropertyClassGetter(); }
    UObject* GetObjectPropertyValue(const void* PropertyValue) const { return GetPropertyValue(PropertyValue); }
    // Stores null for an object that is not of the property's class.
    void SetObjectPropertyValue(void* PropertyValue, UObject* Value) const;

    FString GetCPPType() const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
    void AddReferencedObjects(void* PropertyValue, FReferenceCollector& Collector) const override;
    bool ContainsObjectReference() const override { return true; }

private:
    FClassGetter PropertyClassGetter;
};

class FObjectProperty : public FObjectPropertyBase
{
public:
    using FObjectPropertyBase::FObjectPropertyBase;
};

// A TSubclassOf: holds a UClass that is MetaClass or one of its subclasses.
class FClassProperty : public FObjectProperty
{
public:
    FClassProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, FClassGetter InMetaClass);
    UClass* GetMetaClass() const { return MetaClassGetter(); }
    FString GetCPPType() const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;

private:
    FClassGetter MetaClassGetter;
};

// A record held by value. Text form: "(Member=Value,Member=Value)".
class FStructProperty : public FProperty
{
public:
    using FStructGetter = UScriptStruct* (*)();
    FStructProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, FStructGetter InStruct, int32 InSize,
                    int32 InAlignment);

    UScriptStruct* GetStruct() const { return StructGetter(); }
    FString GetCPPType() const override;
    void InitializeValue(void* Dest) const override;
    void DestroyValue(void* Dest) const override;
    void CopyCompleteValue(void* Dest, const void* Src) const override;
    void ExportTextItem(FString& ValueStr, const void* PropertyValue) const override;
    bool ImportText(const TCHAR* Buffer, void* PropertyValue) const override;
    void AddReferencedObjects(void* PropertyValue, FReferenceCollector& Collector) const override;
    bool ContainsObjectReference() const override;

private:
    FStructGetter StructGetter;
};
