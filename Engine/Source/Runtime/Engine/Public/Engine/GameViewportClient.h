// UGameViewportClient: the game's screen. It keeps the user-interface widgets added to the
// viewport, ordered by z-order (higher on top; equal z-orders keep their order of addition).
// It holds them as plain objects: the user-interface module draws them.
#pragma once

#include "CoreUObject.h"

class UGameViewportClient : public UObject
{
    GENERATED_BODY(UGameViewportClient, UObject)

public:
    UGameViewportClient();

    struct FViewportWidget
    {
        UObject* Widget = nullptr;
        int32 ZOrder = 0;
    };

    void AddViewportWidgetContent(UObject* Widget, int32 ZOrder = 0);
    void RemoveViewportWidgetContent(UObject* Widget);
    void RemoveAllViewportWidgets();
    bool HasViewportWidget(const UObject* Widget) const;
    // Bottom first.
    const TArray<FViewportWidget>& GetViewportWidgets() const { return ViewportWidgets; }

    // The size of the viewport in pixels.
    FVector2D GetViewportSize() const { return ViewportSize; }
    void SetViewportSize(const FVector2D& Size) { ViewportSize = Size; }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    TArray<FViewportWidget> ViewportWidgets;
    FVector2D ViewportSize = FVector2D(1280.0f, 720.0f);
};
