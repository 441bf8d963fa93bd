// FJsonValue: one value of a JSON document, held by TSharedPtr<FJsonValue>.
//
// Every kind answers every As* question: a kind that has no sensible answer gives the empty
// text, 0, false, the empty array or a new empty object, so code reading outside input never has to
// check the kind first. The TryGet* forms say whether the answer was a real conversion (true)
// or that fallback (false).
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Templates/SharedPointer.h"

class FJsonObject;

enum class EJson
{
    None,
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object
};

class FJsonValue
{
public:
    virtual ~FJsonValue() = default;

    FString AsString() const;
    double AsNumber() const;
    bool AsBool() const;
    const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
    // A value that holds no object gives a valid empty object.
    TSharedPtr<FJsonObject> AsObject() const;

    virtual bool TryGetString(FString& OutString) const { return false; }
    virtual bool TryGetNumber(double& OutNumber) const { return false; }
    virtual bool TryGetBool(bool& OutBool) const { return false; }
    virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const { return false; }
    virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const { return false; }

    bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

    EJson Type = EJson::None;

protected:
    explicit FJsonValue(EJson InType) : Type(InType) {}
};

// Game code expects every value kind from this one header.
#include "Dom/JsonValueArray.h"
#include "Dom/JsonValueBoolean.h"
#include "Dom/JsonValueNull.h"
#include "Dom/JsonValueNumber.h"
#include "Dom/JsonValueObject.h"
#include "Dom/JsonValueString.h"
