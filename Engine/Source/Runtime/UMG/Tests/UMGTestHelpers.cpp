/*
 * Implements the fixtures that the user-interface tests share. Descriptions go in as JSON text,
 * pass through the asset factory and come out as widget classes, which the tests then instantiate.
 * The log capture and the game engine both work through global state, the log sink and GEngine,
 * which they set in the constructor and reset in the destructor, so each has to live on the stack
 * for as long as the test needs it.
 */
#include "UMGTestHelpers.h"

#include "Blueprint/WidgetBlueprintFactory.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

// Registered names are how text reaches these members: "Defaults" in a description sets MaxSpeed,
// and BindUFunction finds GetSpeedPercent.
IMPLEMENT_CLASS(UTestHUDWidget, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(SpeedBar, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(FuelBar, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(Title, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(Caption, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(SpeedPercent, CPF_Edit);
    REFLECT_PROPERTY(MaxSpeed, CPF_Edit);
    REFLECT_PROPERTY(BadgeBrush, CPF_Edit);
    REFLECT_FUNCTION(GetSpeedPercent, FUNC_Public | FUNC_Const | FUNC_BlueprintPure);
    REFLECT_FUNCTION(GetBadgeBrush, FUNC_Public | FUNC_Const | FUNC_BlueprintPure);
}

UTestHUDWidget::UTestHUDWidget() = default;

void UTestHUDWidget::NativeOnInitialized()
{
    ++InitializedCount;
    // Recorded inside the hook, because afterwards a test could no longer tell whether the binding
    // came before it.
    bSpeedBarBoundWhenInitialized = SpeedBar != nullptr;
}

FLogCapture::FLogCapture()
{
    // The lambda holds this, so the capture must stay at one address until the destructor runs.
    // Lower verbosity values are more severe, so the comparison keeps errors along with warnings.
    FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString& Message) {
        if (Verbosity <= ELogVerbosity::Warning)
        {
            Warnings.Add(Message);
        }
    });
}

FLogCapture::~FLogCapture()
{
    // Clears the sink instead of restoring an earlier capture, so only one capture should live at
    // a time.
    FLogSink::SetCapture({});
}

// A line counts once, and only if it holds all the parts; with no parts at all, each captured line
// counts.
int32 FLogCapture::CountContaining(std::initializer_list<const TCHAR*> Parts) const
{
    int32 Count = 0;
    for (const FString& Warning : Warnings)
    {
        bool bAll = true;
        for (const TCHAR* Part : Parts)
        {
            bAll = bAll && Warning.Contains(Part, ESearchCase::CaseSensitive);
        }
        Count += bAll ? 1 : 0;
    }
    return Count;
}

FTestGameEngine::FTestGameEngine()
{
    GEngine = NewObject<UEngine>();
    GEngine->AddToRoot();
    GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
}

FTestGameEngine::~FTestGameEngine()
{
    // The viewport is reached through GEngine, so it is emptied first. The collection comes last,
    // when the root is gone and the engine can be freed.
    GEngine->GameViewport->RemoveAllViewportWidgets();
    GEngine->RemoveFromRoot();
    GEngine = nullptr;
    CollectGarbage();
}

UGameViewportClient* FTestGameEngine::Viewport() const
{
    return GEngine->GameViewport;
}

namespace UMGTest
{
TSharedPtr<FJsonObject> ParseJson(const FString& Text)
{
    TSharedPtr<FJsonObject> Object;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Object);
    return Object;
}

UWidgetBlueprintGeneratedClass* MakeWidgetClass(const FString& AssetName, const FString& Json)
{
    UPackage* Package = CreatePackage(*(TEXT("/Game/Tests/") + AssetName));
    UObject* Asset = FWidgetBlueprintFactory::CreateAsset(Package, AssetName, ParseJson(Json));
    return Cast<UWidgetBlueprintGeneratedClass>(Asset);
}

FString HUDLayoutJson(const FString& ExtraFields)
{
    // The extra fields land between "Type" and "WidgetTree", so a non-empty text has to end with a
    // comma.
    return TEXT(R"J({ "Type": "WidgetBlueprint", )J") + ExtraFields + TEXT(R"J(
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "ProgressBar", "Name": "SpeedBar",
              "Slot": { "Anchors": "(Minimum=(X=0,Y=1),Maximum=(X=0,Y=1))",
                        "Offsets": "(Left=20,Top=-80,Right=300,Bottom=24)",
                        "Alignment": "(X=0,Y=1)" },
              "Properties": { "FillColorAndOpacity": "(R=0.1,G=0.8,B=0.2,A=1)", "BarFillType": "1",
                              "Percent": 0.5 } },
            { "Class": "Image", "Name": "Badge",
              "Slot": { "ZOrder": 3, "bAutoSize": true } },
            { "Class": "TextBlock", "Name": "Title",
              "Properties": { "Text": "Lap 1", "Font.Size": 18, "Justification": 1 } } ] } })J");
}
} // namespace UMGTest
