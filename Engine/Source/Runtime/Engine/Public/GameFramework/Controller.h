// AController: what possesses a pawn and holds the rotation it aims with.
#pragma once

#include "GameFramework/Pawn.h"

class AController : public AActor
{
    GENERATED_BODY(AController, AActor)

public:
    AController();

    virtual void Possess(APawn* InPawn);
    virtual void UnPossess();
    APawn* GetPawn() const { return Pawn; }
    template <typename T>
    T* GetPawn() const
    {
        return Cast<T>(Pawn);
    }

    FRotator GetControlRotation() const { return ControlRotation; }
    virtual void SetControlRotation(const FRotator& NewRotation) { ControlRotation = NewRotation; }

protected:
    APawn* Pawn = nullptr;
    FRotator ControlRotation;
};
