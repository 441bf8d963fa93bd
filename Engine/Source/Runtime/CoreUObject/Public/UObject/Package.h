// UPackage: the outermost object of a module's reflected types or of a content asset.
#pragma once

#include "UObject/Object.h"

class UPackage : public UObject
{
public:
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}
};
