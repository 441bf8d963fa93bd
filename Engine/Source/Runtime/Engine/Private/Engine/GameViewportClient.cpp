#include "Engine/GameViewportClient.h"

IMPLEMENT_CLASS(UGameViewportClient, TEXT("Engine"), CLASS_Transient)
{
}

UGameViewportClient::UGameViewportClient()
{
}

void UGameViewportClient::AddViewportWidgetContent(UObject* Widget, int32 ZOrder)
{
    if (!Widget || HasViewportWidget(Widget))
    {
        return;
    }
    int32 InsertAt = ViewportWidgets.Num();
    while (InsertAt > 0 && ViewportWidgets[InsertAt - 1].ZOrder > ZOrder)
    {
        --InsertAt;
    }
    ViewportWidgets.Insert(FViewportWidget{Widget, ZOrder}, InsertAt);
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Widget)
{
    ViewportWidgets.RemoveAll([Widget](const FViewportWidget& Entry) { return Entry.Widget == Widget; });
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
    ViewportWidgets.Empty();
}

bool UGameViewportClient::HasViewportWidget(const UObject* Widget) const
{
    return ViewportWidgets.ContainsByPredicate([Widget](const FViewportWidget& Entry) { return Entry.Widget == Widget; });
}

void UGameViewportClient::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (const FViewportWidget& Entry : ViewportWidgets)
    {
        Collector.AddReferencedObject(Entry.Widget);
    }
}
