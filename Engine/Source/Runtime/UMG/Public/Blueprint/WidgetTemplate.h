// FWidgetTemplate: one widget of a widget blueprint's layout, as the asset describes it: its
// class (a short name in /Script/UMG such as "ProgressBar", or a full class path), its object
// name, its property values and those of its slot in the parent panel, as text, and its
// children. Kept as plain text so that a layout reads the same whether it came from a file or
// from code, and every instance is built from it anew.
#pragma once

#include "CoreMinimal.h"

struct FWidgetTemplate
{
    FString ClassName;
    FName Name;
    TArray<TPair<FName, FString>> Properties;
    TArray<TPair<FName, FString>> SlotProperties;
    TArray<FWidgetTemplate> Children;
};
