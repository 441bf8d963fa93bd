/*
 * Defines an actor that carries a PlayerStartTag and has a plain scene component as its root,
 * which gives it a transform.
 */
#include "GameFramework/PlayerStart.h"

#include "Components/SceneComponent.h"

IMPLEMENT_CLASS(APlayerStart, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(PlayerStartTag, CPF_Edit | CPF_BlueprintVisible);
}

APlayerStart::APlayerStart() : APlayerStart(FObjectInitializer::Get())
{
}

APlayerStart::APlayerStart(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("SceneComponent"));
}
