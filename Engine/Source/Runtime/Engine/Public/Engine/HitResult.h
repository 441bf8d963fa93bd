// FHitResult: what a trace or a sweep ran into. For a sweep, Location is where the swept shape
// stopped and ImpactPoint where it touched; for a line trace they are the same point.
#pragma once

#include "CoreUObject.h"

class AActor;
class UPrimitiveComponent;

struct FHitResult
{
    bool bBlockingHit = false;
    // The sweep began inside geometry: Time and Distance are 0 and Location is TraceStart.
    bool bStartPenetrating = false;
    // Share of the way from TraceStart to TraceEnd at the hit, 0 to 1; 1 without a hit.
    float Time = 1.0f;
    // From TraceStart to Location, in centimetres.
    float Distance = 0.0f;
    FVector Location = FVector::ZeroVector;
    FVector ImpactPoint = FVector::ZeroVector;
    // For a sweep, from ImpactPoint toward the swept shape's centre; for a trace the surface's.
    FVector Normal = FVector::ZeroVector;
    // The surface's normal at ImpactPoint, facing TraceStart.
    FVector ImpactNormal = FVector::ZeroVector;
    FVector TraceStart = FVector::ZeroVector;
    FVector TraceEnd = FVector::ZeroVector;
    // Weak: a hit kept past the frame does not keep what it hit alive.
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;

    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
    void Reset() { *this = FHitResult(); }
};
