/*
 * Decides once per frame update whether a scene capture is due: on every update, or only when the
 * component has moved since its last capture. Inactive or unregistered components are skipped.
 */
#include "Components/SceneCaptureComponent.h"

IMPLEMENT_CLASS(USceneCaptureComponent, TEXT("Engine"), CLASS_Abstract)
{
    REFLECT_PROPERTY(bCaptureEveryFrame, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bCaptureOnMovement, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(MaxViewDistanceOverride, CPF_Edit | CPF_BlueprintVisible);
}

USceneCaptureComponent::USceneCaptureComponent() : USceneCaptureComponent(FObjectInitializer::Get())
{
}

USceneCaptureComponent::USceneCaptureComponent(const FObjectInitializer& ObjectInitializer)
    : USceneComponent(ObjectInitializer)
{
    bAutoActivate = true;
}

void USceneCaptureComponent::UpdateSceneCaptureForFrame()
{
    if (!IsRegistered() || !IsActive())
    {
        return;
    }
    const FTransform Current = GetComponentTransform();
    // Before the first capture there is no transform to compare with, so the component counts as
    // moved even if it stands still.
    const bool bMoved = !bHasCaptured || !Current.Equals(LastCaptureTransform);
    if (bCaptureEveryFrame || (bCaptureOnMovement && bMoved))
    {
        CaptureScene();
        LastCaptureTransform = Current;
        bHasCaptured = true;
    }
}
