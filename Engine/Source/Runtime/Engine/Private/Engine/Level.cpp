/*
 * Reports the level's Actors to the reference collector, which keeps them reachable.
 */
#include "Engine/Level.h"

#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(ULevel, TEXT("Engine"), CLASS_None)
{
}

ULevel::ULevel()
{
}

void ULevel::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObjects(Actors);
}
