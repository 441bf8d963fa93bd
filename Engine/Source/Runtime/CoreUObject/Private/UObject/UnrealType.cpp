/*
 * Implements how the kinds of reflected property turn a value into text, read it back and report
 * the objects it refers to. Callers pass the address of the value itself; FStructProperty works
 * out such addresses for its members and calls the same functions on them, so records can nest.
 * Export appends to the string it is given, and import returns false for text it cannot read.
 * Object paths are resolved through StaticLoadObject, so reading one may run the load hook.
 */
#include "UObject/UnrealType.h"

#include "PropertyText.h"
#include "UObject/UObjectGlobals.h"

#include <cmath>
#include <limits>

namespace
{
// The C++ name of a class: "A" before actors' names, "U" before all others'.
FString CppClassName(const UClass* Class)
{
    if (!Class)
    {
        return TEXT("UObject");
    }
    // The walk includes the class itself and goes by name, so no actor type is needed here: a
    // class Pawn below Actor gives "APawn", and one without Actor in its chain gets "U".
    for (const UClass* Super = Class; Super; Super = Super->GetSuperClass())
    {
        if (Super->GetFName() == FName(TEXT("Actor")))
        {
            return TEXT("A") + Class->GetName();
        }
    }
    return TEXT("U") + Class->GetName();
}

// "None" (or nothing) reads as null; any other path must name an object of the class, found
// or, failing that, loaded.
bool ImportObjectPath(const TCHAR* Buffer, UClass* Class, UObject*& OutObject)
{
    const FString Path = PropertyText::ReadObjectPath(Buffer);
    if (Path.IsEmpty() || Path == TEXT("None"))
    {
        OutObject = nullptr;
        return true;
    }
    OutObject = StaticLoadObject(Class, nullptr, *Path);
    return OutObject != nullptr;
}

// Text kinds are quoted inside a record's text, so commas and parentheses in them survive.
bool IsTextKind(const FProperty* Property)
{
    return CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) ||
           CastField<FTextProperty>(Property);
}

template <typename T>
T ClampToInteger(double Value)
{
    // NaN and both infinities become 0; infinity is not clamped to the limit. Casting such a value
    // to an integer would be undefined.
    if (!std::isfinite(Value))
    {
        return T(0);
    }
    const double Lowest = double(std::numeric_limits<T>::lowest());
    const double Highest = double(std::numeric_limits<T>::max());
    // For uint8, -3 gives 0, 300.7 gives 255 and 12.9 is cut to 12. Equality has to take the limit
    // as well: the int64 maximum rounds up to 2^63 as a double, and casting that back would
    // overflow.
    if (Value <= Lowest)
    {
        return std::numeric_limits<T>::lowest();
    }
    if (Value >= Highest)
    {
        return std::numeric_limits<T>::max();
    }
    return T(Value);
}
} // namespace

FProperty::FProperty(FName InName, int32 InOffset, int32 InElementSize, EPropertyFlags InFlags)
    : Name(InName), Offset(InOffset), ElementSize(InElementSize), PropertyFlags(InFlags)
{
}

template <typename T>
void TNumericProperty<T>::SetFloatingPointPropertyValue(void* Data, double Value) const
{
    if constexpr (std::is_floating_point_v<T>)
    {
        *static_cast<T*>(Data) = T(Value);
    }
    else
    {
        *static_cast<T*>(Data) = ClampToInteger<T>(Value);
    }
}

template <typename T>
void TNumericProperty<T>::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    const T Value = *static_cast<const T*>(PropertyValue);
    if constexpr (std::is_same_v<T, float>)
    {
        ValueStr += PropertyText::FormatFloat(Value);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        ValueStr += PropertyText::FormatDouble(Value);
    }
    else
    {
        // The integer types instantiated below all fit in int64, so the widening loses nothing.
        ValueStr += PropertyText::FormatInteger(int64(Value));
    }
}

template <typename T>
bool TNumericProperty<T>::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    if constexpr (std::is_same_v<T, float>)
    {
        return PropertyText::ParseFloat(Buffer, *static_cast<float*>(PropertyValue));
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        return PropertyText::ParseDouble(Buffer, *static_cast<double*>(PropertyValue));
    }
    else
    {
        // Parsing goes through int64 with the limits of T passed along, 0 to 255 for uint8, so the
        // cast below is given a value meant to fit. The property is not written when parsing
        // fails.
        int64 Value = 0;
        if (!PropertyText::ParseInteger(Buffer, int64(std::numeric_limits<T>::lowest()),
                                        int64(std::numeric_limits<T>::max()), Value))
        {
            return false;
        }
        *static_cast<T*>(PropertyValue) = T(Value);
        return true;
    }
}

// The member templates are defined in this source file, so other translation units link against
// these instantiations; a further numeric type needs its own line here.
template class TNumericProperty<uint8>;
template class TNumericProperty<int32>;
template class TNumericProperty<int64>;
template class TNumericProperty<float>;
template class TNumericProperty<double>;

void FBoolProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

bool FBoolProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    const FString Text = FString(Buffer).TrimStartAndEnd();
    double Number = 0.0;
    if (Text == TEXT("true") || Text == TEXT("false"))
    {
        SetPropertyValue(PropertyValue, Text == TEXT("true"));
        return true;
    }
    // Text that is not one of the two words may be a number, where anything but zero is true: "0"
    // reads as false and "2.5" as true.
    if (PropertyText::ParseDouble(*Text, Number))
    {
        SetPropertyValue(PropertyValue, Number != 0.0);
        return true;
    }
    return false;
}

void FStrProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    ValueStr += GetPropertyValue(PropertyValue);
}

bool FStrProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    // Parsing into a local leaves the property's old string in place when the text does not read.
    FString Value;
    if (!PropertyText::ParseStringValue(Buffer, Value))
    {
        return false;
    }
    SetPropertyValue(PropertyValue, Value);
    return true;
}

void FNameProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    ValueStr += GetPropertyValue(PropertyValue).ToString();
}

bool FNameProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    FString Value;
    if (!PropertyText::ParseStringValue(Buffer, Value))
    {
        return false;
    }
    // Empty text gives the default name and is not passed on to build one.
    SetPropertyValue(PropertyValue, Value.IsEmpty() ? FName() : FName(Value));
    return true;
}

void FTextProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    ValueStr += GetPropertyValue(PropertyValue).ToString();
}

bool FTextProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    FString Value;
    if (!PropertyText::ParseStringValue(Buffer, Value))
    {
        return false;
    }
    SetPropertyValue(PropertyValue, FText::FromString(Value));
    return true;
}

// The class is held as a getter and not asked for here, so a property can be made before its class
// is.
FObjectPropertyBase::FObjectPropertyBase(FName InName, int32 InOffset, EPropertyFlags InFlags,
                                         FClassGetter InPropertyClass)
    : TProperty<UObject*>(InName, InOffset, InFlags), PropertyClassGetter(InPropertyClass)
{
}

void FObjectPropertyBase::SetObjectPropertyValue(void* PropertyValue, UObject* Value) const
{
    // An object of the wrong class stores null; the previous value is not kept.
    SetPropertyValue(PropertyValue, Value && Value->IsA(GetPropertyClass()) ? Value : nullptr);
}

FString FObjectPropertyBase::GetCPPType() const
{
    return CppClassName(GetPropertyClass()) + TEXT("*");
}

void FObjectPropertyBase::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    const UObject* Value = GetPropertyValue(PropertyValue);
    ValueStr += Value ? Value->GetPathName() : FString(TEXT("None"));
}

bool FObjectPropertyBase::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    // Failure and null are kept apart: "None" succeeds and clears the property, while a path that
    // resolves to nothing returns false and leaves the old value.
    UObject* Value = nullptr;
    if (!ImportObjectPath(Buffer, GetPropertyClass(), Value))
    {
        return false;
    }
    SetPropertyValue(PropertyValue, Value);
    return true;
}

void FObjectPropertyBase::AddReferencedObjects(void* PropertyValue, FReferenceCollector& Collector) const
{
    Collector.AddReferencedObject(GetPropertyValue(PropertyValue));
}

// Two classes are involved: the value is itself an object of class UClass, and the meta class
// limits which classes it may refer to.
FClassProperty::FClassProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, FClassGetter InMetaClass)
    : FObjectProperty(InName, InOffset, InFlags, &UClass::StaticClass), MetaClassGetter(InMetaClass)
{
}

FString FClassProperty::GetCPPType() const
{
    return TEXT("TSubclassOf<") + CppClassName(GetMetaClass()) + TEXT(">");
}

bool FClassProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    UObject* Value = nullptr;
    if (!ImportObjectPath(Buffer, UClass::StaticClass(), Value))
    {
        return false;
    }
    // The import above accepts nothing but UClass objects, which is what makes this cast valid.
    // Null skips the check, so "None" is accepted for any meta class.
    if (Value && !static_cast<UClass*>(Value)->IsChildOf(GetMetaClass()))
    {
        return false;
    }
    SetPropertyValue(PropertyValue, Value);
    return true;
}

// Size and alignment are passed in by the caller, so the struct getter is not called during
// construction.
FStructProperty::FStructProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, FStructGetter InStruct,
                                 int32 InSize, int32 InAlignment)
    : FProperty(InName, InOffset, InSize, InFlags), StructGetter(InStruct)
{
    SetMinAlignment(InAlignment);
}

FString FStructProperty::GetCPPType() const
{
    return TEXT("F") + GetStruct()->GetName();
}

void FStructProperty::InitializeValue(void* Dest) const
{
    GetStruct()->InitializeStruct(Dest);
}

void FStructProperty::DestroyValue(void* Dest) const
{
    GetStruct()->DestroyStruct(Dest);
}

void FStructProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
    GetStruct()->CopyScriptStruct(Dest, Src);
}

void FStructProperty::ExportTextItem(FString& ValueStr, const void* PropertyValue) const
{
    ValueStr += L'(';
    bool bFirst = true;
    // Members are written as Name=Value, inherited ones first, giving for example (X=1,Y=2). A
    // member that is itself a record writes its own parentheses through the same call.
    for (FProperty* Member : GetStruct()->GetAllProperties())
    {
        // The member is written to its own string first, because quoting must wrap that one value
        // and not the text gathered so far.
        FString MemberText;
        Member->ExportTextItem(MemberText, Member->ContainerPtrToValuePtr(PropertyValue));
        ValueStr += bFirst ? TEXT("") : TEXT(",");
        ValueStr += Member->GetName() + TEXT("=") + (IsTextKind(Member) ? PropertyText::QuoteString(MemberText) : MemberText);
        bFirst = false;
    }
    ValueStr += L')';
}

bool FStructProperty::ImportText(const TCHAR* Buffer, void* PropertyValue) const
{
    TArray<TPair<FString, FString>> Items;
    if (!PropertyText::ParseStructItems(Buffer, Items))
    {
        return false;
    }
    // Read into a copy, so a member that does not read leaves the whole value as it was.
    UScriptStruct* Struct = GetStruct();
    TArray<uint8> Scratch;
    Scratch.SetNumZeroed(Struct->GetPropertiesSize());
    // The raw bytes must hold a constructed value before a copy is made onto them. Starting from
    // the current value lets members absent from the text keep theirs: (X=1,Y=2) reading "(Y=5)"
    // becomes (X=1,Y=5).
    Struct->InitializeStruct(Scratch.GetData());
    Struct->CopyScriptStruct(Scratch.GetData(), PropertyValue);
    bool bAllRead = true;
    for (const TPair<FString, FString>& Item : Items)
    {
        FProperty* Member = Struct->FindPropertyByName(FName(Item.Key));
        // A name the struct does not have is skipped without failing the import. Items are applied
        // in order, so if a member is named twice the later value stays.
        if (Member && !Member->ImportText(*Item.Value, Member->ContainerPtrToValuePtr(Scratch.GetData())))
        {
            bAllRead = false;
            break;
        }
    }
    if (bAllRead)
    {
        Struct->CopyScriptStruct(PropertyValue, Scratch.GetData());
    }
    // Runs on success and failure alike, because the array frees its bytes without calling the
    // record's destructor.
    Struct->DestroyStruct(Scratch.GetData());
    return bAllRead;
}

void FStructProperty::AddReferencedObjects(void* PropertyValue, FReferenceCollector& Collector) const
{
    // The value's address serves as the container that member offsets count from, so references in
    // nested records are reached by recursion.
    GetStruct()->AddReferencedObjectsIn(PropertyValue, Collector);
}

bool FStructProperty::ContainsObjectReference() const
{
    // Looks through nested records too, since a member record answers with this same function.
    // UStruct::AddReferencedObjectsIn uses the answer to pass over records that hold no
    // references.
    for (FProperty* Member : GetStruct()->GetAllProperties())
    {
        if (Member->ContainsObjectReference())
        {
            return true;
        }
    }
    return false;
}
