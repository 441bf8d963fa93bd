// FPropertyPath: finds the value a content file names inside an object or a record. A name is
// a property of its own ("Percent"), a dotted path through records ("LayoutData.Anchors"), or a
// member of one of its records when the object has no property of that name, so that content can
// say "Anchors" of a canvas slot (its LayoutData.Anchors) or "ImageSize" of an image (its
// Brush.ImageSize). Own properties win over record members; records are searched in property
// order, one level deep.
#pragma once

#include "CoreUObject.h"

class FPropertyPath
{
public:
    struct FValue
    {
        FProperty* Property = nullptr;
        void* Data = nullptr;
    };

    // False, leaving Out alone, when the name leads to no property.
    static bool Find(const UStruct& Struct, void* Container, const FString& Name, FValue& Out);

private:
    static bool FindOwn(const UStruct& Struct, void* Container, FName Name, FValue& Out);
    static bool FindInRecords(const UStruct& Struct, void* Container, FName Name, FValue& Out);
};
