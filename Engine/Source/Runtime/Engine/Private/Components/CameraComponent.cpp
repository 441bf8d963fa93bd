/*
 * Fills a view description from the camera's place, direction and lens settings. When
 * bUsePawnControlRotation is set and the owner is a pawn with a controller, the camera first turns
 * to the control rotation; otherwise it keeps its own.
 */
#include "Components/CameraComponent.h"

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(UCameraComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(FieldOfView, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(AspectRatio, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bConstrainAspectRatio, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bUsePawnControlRotation, CPF_Edit | CPF_BlueprintVisible);
}

UCameraComponent::UCameraComponent() : UCameraComponent(FObjectInitializer::Get())
{
}

UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer)
{
    bAutoActivate = true;
}

void UCameraComponent::GetCameraView(float DeltaTime, FMinimalViewInfo& OutView)
{
    if (bUsePawnControlRotation)
    {
        const APawn* Pawn = Cast<APawn>(GetOwner());
        const AController* Controller = Pawn ? Pawn->GetController() : nullptr;
        // Skips the transform update when the camera already faces that way.
        if (Controller && !Controller->GetControlRotation().Equals(GetComponentRotation()))
        {
            // This turns the component itself, not just the view, and has to come before the
            // rotation is read below.
            SetWorldRotation(Controller->GetControlRotation());
        }
    }
    OutView.Location = GetComponentLocation();
    OutView.Rotation = GetComponentRotation();
    OutView.FOV = FieldOfView;
    OutView.AspectRatio = AspectRatio;
    OutView.bConstrainAspectRatio = bConstrainAspectRatio;
    OutView.ProjectionMode = ProjectionMode;
}
