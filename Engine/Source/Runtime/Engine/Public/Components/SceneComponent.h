// USceneComponent: a component with a place in the world, relative to the component it is
// attached to (or to the world when it is its actor's root). SetupAttachment only records the
// parent while the owner is being built; registration makes the attachment real.
//
// The world transform is cached. Every change of a relative transform, an attachment or a
// socket marks the component and everything attached below it dirty, and the next read
// recomputes it from the parent's socket. Invariant: a dirty component has only dirty
// descendants, since a descendant's transform is only ever computed through its parent's.
#pragma once

#include "Components/ActorComponent.h"

class USceneComponent : public UActorComponent
{
    GENERATED_BODY(USceneComponent, UActorComponent)

public:
    USceneComponent();
    explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

    // Records the parent (and a socket of it) to attach to when the component registers.
    void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
    // Attaches now, keeping the relative transform. False (and said once) when the parent is
    // this component or one of its descendants.
    bool AttachToComponent(USceneComponent* InParent, FName InSocketName = NAME_None);
    // Leaves the parent where the component is: the old world transform becomes the relative one.
    void DetachFromComponent();
    USceneComponent* GetAttachParent() const { return AttachParent; }
    FName GetAttachSocketName() const { return AttachSocketName; }
    const TArray<USceneComponent*>& GetAttachChildren() const { return AttachChildren; }
    // True when the parent lists this component among its children (after registration or an
    // AttachToComponent), false while the attachment is only recorded.
    bool IsAttachedToParent() const { return bAttachedToParent; }

    // Relative to the parent's socket (or the world for a root).
    FVector GetRelativeLocation() const { return RelativeLocation; }
    FRotator GetRelativeRotation() const { return RelativeRotation; }
    FVector GetRelativeScale3D() const { return RelativeScale3D; }
    FTransform GetRelativeTransform() const;
    void SetRelativeLocation(const FVector& NewLocation) { SetRelativeLocationAndRotation(NewLocation, RelativeRotation); }
    void SetRelativeRotation(const FRotator& NewRotation) { SetRelativeLocationAndRotation(RelativeLocation, NewRotation); }
    void SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetRelativeScale3D(const FVector& NewScale);
    void SetRelativeTransform(const FTransform& NewTransform);
    void AddRelativeLocation(const FVector& DeltaLocation) { SetRelativeLocation(RelativeLocation + DeltaLocation); }
    void AddRelativeRotation(const FRotator& DeltaRotation) { SetRelativeRotation(RelativeRotation + DeltaRotation); }

    // In the world: the parent's socket transform composed with the relative transform.
    FTransform GetComponentTransform() const;
    FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }
    FRotator GetComponentRotation() const { return GetComponentTransform().Rotator(); }
    FQuat GetComponentQuat() const { return GetComponentTransform().GetRotation(); }
    FVector GetComponentScale() const { return GetComponentTransform().GetScale3D(); }
    FVector GetForwardVector() const { return GetComponentQuat().GetForwardVector(); }
    FVector GetRightVector() const { return GetComponentQuat().GetRightVector(); }
    FVector GetUpVector() const { return GetComponentQuat().GetUpVector(); }
    // Set the relative transform that puts the component there in the world.
    void SetWorldLocation(const FVector& NewLocation);
    void SetWorldRotation(const FRotator& NewRotation);
    void SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    void SetWorldTransform(const FTransform& NewTransform);
    // Recomputes the world transform of this component and those below it on their next read,
    // for callers that changed what it depends on without a setter.
    void UpdateComponentToWorld() { MarkTransformDirty(); }

    // Sockets: named places on the component. A plain scene component has none; subclasses
    // (skeletal meshes with bones, spring arms with the end of the arm) add theirs.
    virtual bool DoesSocketExist(FName InSocketName) const { return false; }
    // The socket's transform in the world; the component's own for an unknown socket.
    virtual FTransform GetSocketTransform(FName InSocketName) const;
    FVector GetSocketLocation(FName InSocketName) const { return GetSocketTransform(InSocketName).GetLocation(); }
    FRotator GetSocketRotation(FName InSocketName) const { return GetSocketTransform(InSocketName).Rotator(); }

    // Whether this component (and, as the engine does, its children when propagated) is drawn.
    bool IsVisible() const { return bVisible; }
    void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
    void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
    // Drawn only when it and every parent are visible.
    bool IsVisibleInTree() const;
    // What the views draw: registered, visible in the tree and not hidden in game.
    bool ShouldRender() const;
    bool bHiddenInGame = false;

    void OnRegister() override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    // Called after the world transform of this component changed (it is dirty now; reading it
    // recomputes it). Called on the component first, then on those attached below it.
    virtual void OnUpdateTransform() {}
    // Marks the component and all below it dirty, then tells each of them.
    void MarkTransformDirty();
    // Only the children: for a socket that moved while the component stayed.
    void MarkChildrenTransformDirty();

    UPROPERTY()
    USceneComponent* AttachParent = nullptr;
    FName AttachSocketName;
    TArray<USceneComponent*> AttachChildren;

public:
    // Written straight, these take effect when the world transform is next recomputed (when
    // this component or one above it moves); the setters recompute at once.
    FVector RelativeLocation = FVector::ZeroVector;
    FRotator RelativeRotation = FRotator::ZeroRotator;
    FVector RelativeScale3D = FVector(1.0f, 1.0f, 1.0f);

protected:
    bool bVisible = true;

private:
    bool IsAttachedBelow(const USceneComponent* Ancestor) const;
    FTransform ComputeComponentTransform() const;
    // The relative transform that puts this component at NewWorld.
    FTransform WorldToRelative(const FTransform& NewWorld) const;

    bool bAttachedToParent = false;
    mutable bool bTransformDirty = true;
    mutable FTransform CachedComponentToWorld;
};
