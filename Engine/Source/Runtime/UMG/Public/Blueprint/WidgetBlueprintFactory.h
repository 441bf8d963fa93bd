// FWidgetBlueprintFactory: makes the class of a widget blueprint asset ("Type": "WidgetBlueprint")
// from its JSON description. The asset loader calls it for such files; it is registered with the
// loader when the module is linked in. The file format is described in WidgetBlueprintFactory.cpp.
#pragma once

#include "Blueprint/WidgetTemplate.h"
#include "CoreUObject.h"
#include "Dom/JsonObject.h"

class UWidgetBlueprintGeneratedClass;

class FWidgetBlueprintFactory
{
public:
    // The class "<AssetName>_C" inside the package; null, said in the log, when the parent class
    // cannot be found or is no user widget.
    static UObject* CreateAsset(UPackage* Package, const FString& AssetName,
                                const TSharedPtr<FJsonObject>& Description);

    // One widget of a "WidgetTree" description with its children; false, said in the log, for a
    // node without a class. Bad values and children are said and skipped.
    static bool ReadWidgetTemplate(const FJsonObject& Node, const FString& AssetName, FWidgetTemplate& OutTemplate);

    // A JSON value as the text form of a property: strings as they are, numbers and booleans as
    // JSON writes them, objects as the record form "(Name=Value,...)". False for arrays and nulls.
    static bool ValueToText(const FJsonValue& Value, FString& OutText);

private:
    static UClass* FindParentClass(const FJsonObject& Description, const FString& AssetName);
    static void ReadDefaults(const FJsonObject& Description, const FString& AssetName, UClass& Class);
    static void ReadValues(const FJsonObject& Node, const TCHAR* FieldName, const FString& AssetName,
                           TArray<TPair<FName, FString>>& OutValues);
    static void ReadChildren(const FJsonObject& Node, const FString& AssetName, FWidgetTemplate& OutTemplate);
    static FString RecordToText(const FJsonObject& Record);
    static FString RecordItemToText(const FJsonValue& Value);
};
