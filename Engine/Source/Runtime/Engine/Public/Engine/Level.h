// ULevel: the container of a world's actors, in spawn order.
#pragma once

#include "CoreUObject.h"

class AActor;

class ULevel : public UObject
{
    GENERATED_BODY(ULevel, UObject)

public:
    ULevel();

    TArray<AActor*> Actors;

    void AddReferencedObjects(FReferenceCollector& Collector) override;
};
