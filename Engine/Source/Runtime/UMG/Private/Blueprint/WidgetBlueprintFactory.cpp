// Widget blueprint assets: a user-widget class that content derives from a native one, with its
// class defaults and a layout of widgets. The file Content/UI/HUDWidget_W.json
//
//     { "Type": "WidgetBlueprint",
//       "ParentClass": "/Script/Korvane.HUDWidget",
//       "Defaults": { "WarningThreshold": 0.9, "Title": "Race" },
//       "WidgetTree": {
//           "Class": "CanvasPanel", "Name": "Root", "Properties": { ... },
//           "Children": [
//               { "Class": "ProgressBar", "Name": "SpeedBar",
//                 "Slot": { "Anchors": "(Minimum=(X=0,Y=1),Maximum=(X=0,Y=1))",
//                           "Offsets": "(Left=20,Top=-80,Right=300,Bottom=24)",
//                           "Alignment": "(X=0,Y=0)" },
//                 "Properties": { "FillColorAndOpacity": "(R=0.1,G=0.8,B=0.2,A=1)", "BarFillType": "0" } } ] } }
//
// makes the class "/Game/UI/HUDWidget_W.HUDWidget_W_C".
//   ParentClass  a user-widget class, native ("/Script/Module.Name") or another widget blueprint;
//                UserWidget when left out.
//   Defaults     class default values of the parent's properties.
//   WidgetTree   the root widget; each widget has a Class (a short name of this module's widgets:
//                "CanvasPanel", "ProgressBar", "Image", "TextBlock"; or a full class path), a Name
//                (the object name, which widget properties of the parent class are bound by),
//                Properties of the widget, Slot properties of its place in the parent panel, and
//                Children when it is a panel. Leaving it out keeps the parent's layout.
// Values are the text forms of the properties ("(X=0,Y=1)", "0.5", "Hello"); numbers and
// booleans may be plain JSON, records JSON objects ({"X": 0, "Y": 1}). Enums are given by number.
// A property name may also be a dotted path into records ("Brush.ImageSize") or a member of one
// of the widget's records ("Anchors" of a canvas slot is its LayoutData.Anchors).
#include "Blueprint/WidgetBlueprintFactory.h"

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Engine/AssetLoader.h"
#include "UMGLog.h"

namespace
{
struct FRegisterWidgetBlueprintAssets
{
    FRegisterWidgetBlueprintAssets()
    {
        FAssetLoader::RegisterAssetType(TEXT("WidgetBlueprint"), &FWidgetBlueprintFactory::CreateAsset);
    }
} GRegisterWidgetBlueprintAssets;

// Record items are read up to the next ',' or ')', so text holding those is quoted.
bool NeedsQuotes(const FString& Text)
{
    return Text.IsEmpty() || Text.Contains(TEXT(",")) || Text.Contains(TEXT("(")) || Text.Contains(TEXT(")")) ||
           Text.Contains(TEXT("\"")) || Text.TrimStartAndEnd().Len() != Text.Len();
}

FString Quoted(const FString& Text)
{
    return TEXT("\"") + Text.Replace(TEXT("\\"), TEXT("\\\\")).Replace(TEXT("\""), TEXT("\\\"")) + TEXT("\"");
}
} // namespace

UObject* FWidgetBlueprintFactory::CreateAsset(UPackage* Package, const FString& AssetName,
                                              const TSharedPtr<FJsonObject>& Description)
{
    UClass* Parent = Description ? FindParentClass(*Description, AssetName) : nullptr;
    if (!Parent)
    {
        return nullptr;
    }
    auto* Class = static_cast<UWidgetBlueprintGeneratedClass*>(NewRuntimeClass(
        Parent, Package, FName(AssetName + TEXT("_C")), UWidgetBlueprintGeneratedClass::StaticClass()));
    if (!Class)
    {
        return nullptr;
    }
    ReadDefaults(*Description, AssetName, *Class);
    const TSharedPtr<FJsonObject>* Root = nullptr;
    FWidgetTemplate RootTemplate;
    if (Description->TryGetObjectField(TEXT("WidgetTree"), Root) && ReadWidgetTemplate(**Root, AssetName, RootTemplate))
    {
        Class->SetLayout(RootTemplate);
    }
    return Class;
}

UClass* FWidgetBlueprintFactory::FindParentClass(const FJsonObject& Description, const FString& AssetName)
{
    FString ParentPath;
    if (!Description.TryGetStringField(TEXT("ParentClass"), ParentPath))
    {
        return UUserWidget::StaticClass();
    }
    UClass* Parent = FAssetLoader::LoadClassAsset(UUserWidget::StaticClass(), *ParentPath);
    if (!Parent)
    {
        UE_LOG(LogUMG, Error, TEXT("WidgetBlueprint %s: parent class %s is not a user widget class"), *AssetName,
               *ParentPath);
    }
    return Parent;
}

void FWidgetBlueprintFactory::ReadDefaults(const FJsonObject& Description, const FString& AssetName, UClass& Class)
{
    TArray<TPair<FName, FString>> Defaults;
    ReadValues(Description, TEXT("Defaults"), AssetName, Defaults);
    for (const TPair<FName, FString>& Default : Defaults)
    {
        Class.AddDefaultValueOverride(Default.Key, Default.Value);
    }
}

bool FWidgetBlueprintFactory::ReadWidgetTemplate(const FJsonObject& Node, const FString& AssetName,
                                                 FWidgetTemplate& OutTemplate)
{
    FWidgetTemplate Template;
    if (!Node.TryGetStringField(TEXT("Class"), Template.ClassName) || Template.ClassName.IsEmpty())
    {
        UE_LOG(LogUMG, Warning, TEXT("WidgetBlueprint %s: a widget %s has no Class; it is left out"), *AssetName,
               *Node.GetStringField(TEXT("Name")));
        return false;
    }
    FString Name;
    if (Node.TryGetStringField(TEXT("Name"), Name))
    {
        Template.Name = FName(Name);
    }
    ReadValues(Node, TEXT("Properties"), AssetName, Template.Properties);
    ReadValues(Node, TEXT("Slot"), AssetName, Template.SlotProperties);
    ReadChildren(Node, AssetName, Template);
    OutTemplate = Template;
    return true;
}

void FWidgetBlueprintFactory::ReadValues(const FJsonObject& Node, const TCHAR* FieldName, const FString& AssetName,
                                         TArray<TPair<FName, FString>>& OutValues)
{
    const TSharedPtr<FJsonObject>* Values = nullptr;
    if (!Node.TryGetObjectField(FieldName, Values))
    {
        return;
    }
    for (const TPair<FString, TSharedPtr<FJsonValue>>& Value : (*Values)->Values)
    {
        FString Text;
        if (Value.Value && ValueToText(*Value.Value, Text))
        {
            OutValues.Add({FName(Value.Key), Text});
        }
        else
        {
            UE_LOG(LogUMG, Warning, TEXT("WidgetBlueprint %s: %s %s of widget %s has no text form; it is ignored"),
                   *AssetName, FieldName, *Value.Key, *Node.GetStringField(TEXT("Name")));
        }
    }
}

void FWidgetBlueprintFactory::ReadChildren(const FJsonObject& Node, const FString& AssetName,
                                           FWidgetTemplate& OutTemplate)
{
    const TArray<TSharedPtr<FJsonValue>>* Children = nullptr;
    if (!Node.TryGetArrayField(TEXT("Children"), Children))
    {
        return;
    }
    for (const TSharedPtr<FJsonValue>& Child : *Children)
    {
        const TSharedPtr<FJsonObject>* ChildNode = nullptr;
        FWidgetTemplate ChildTemplate;
        if (Child && Child->TryGetObject(ChildNode) && ReadWidgetTemplate(**ChildNode, AssetName, ChildTemplate))
        {
            OutTemplate.Children.Add(ChildTemplate);
        }
    }
}

bool FWidgetBlueprintFactory::ValueToText(const FJsonValue& Value, FString& OutText)
{
    const TSharedPtr<FJsonObject>* Record = nullptr;
    if (Value.TryGetObject(Record))
    {
        OutText = RecordToText(**Record);
        return true;
    }
    if (Value.Type == EJson::String || Value.Type == EJson::Number || Value.Type == EJson::Boolean)
    {
        return Value.TryGetString(OutText);
    }
    return false;
}

FString FWidgetBlueprintFactory::RecordToText(const FJsonObject& Record)
{
    TArray<FString> Items;
    for (const TPair<FString, TSharedPtr<FJsonValue>>& Item : Record.Values)
    {
        Items.Add(Item.Key + TEXT("=") + (Item.Value ? RecordItemToText(*Item.Value) : FString()));
    }
    return TEXT("(") + FString::Join(Items, TEXT(",")) + TEXT(")");
}

FString FWidgetBlueprintFactory::RecordItemToText(const FJsonValue& Value)
{
    FString Text;
    ValueToText(Value, Text);
    return Value.Type == EJson::String && NeedsQuotes(Text) ? Quoted(Text) : Text;
}
