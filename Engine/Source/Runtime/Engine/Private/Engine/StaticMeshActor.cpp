/*
 * An actor whose root is a single static mesh component. The default constructor forwards to the
 * one taking an initializer, so the component is created and made root whichever is used.
 */
#include "Engine/StaticMeshActor.h"

#include "Components/StaticMeshComponent.h"

IMPLEMENT_CLASS(AStaticMeshActor, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(StaticMeshComponent, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly |
                                              CPF_ExportObject | CPF_InstancedReference);
}

AStaticMeshActor::AStaticMeshActor() : AStaticMeshActor(FObjectInitializer::Get())
{
}

AStaticMeshActor::AStaticMeshActor(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer)
{
    StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
    RootComponent = StaticMeshComponent;
}
