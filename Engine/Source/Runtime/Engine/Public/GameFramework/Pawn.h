// APawn: an actor a controller can possess.
#pragma once

#include "GameFramework/Actor.h"

class AController;
class UInputComponent;

class APawn : public AActor
{
    GENERATED_BODY(APawn, AActor)

public:
    APawn();
    explicit APawn(const FObjectInitializer& ObjectInitializer);

    AController* GetController() const { return Controller; }
    virtual void PossessedBy(AController* NewController);
    virtual void UnPossessed();
    bool IsLocallyControlled() const { return Controller != nullptr; }

    // Binds the pawn's input; called when a local player controller takes control of it.
    virtual void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) {}

protected:
    AController* Controller = nullptr;
};
