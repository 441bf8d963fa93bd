/*
 * Keeps a tree of components placed relative to their parents and works out world transforms from
 * it on demand. Only the relative location, rotation and scale are authoritative; the world
 * transform is a cache that changes mark dirty down the tree and the next read rebuilds up the
 * parent chain. An attachment has two stages: before registration just the parent and socket are
 * recorded, and OnRegister then makes the link real by entering the component in the parent's
 * child list. World setters convert their input to relative values, so they depend on the parent's
 * current transform.
 */
#include "Components/SceneComponent.h"

#include "GameFramework/Actor.h"

DEFINE_LOG_CATEGORY_STATIC(LogSceneComponent, Log, All);

IMPLEMENT_CLASS(USceneComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(AttachParent, CPF_None);
    REFLECT_PROPERTY(AttachSocketName, CPF_None);
    REFLECT_PROPERTY(RelativeLocation, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(RelativeRotation, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(RelativeScale3D, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bVisible, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bHiddenInGame, CPF_Edit | CPF_BlueprintVisible);
}

USceneComponent::USceneComponent() : USceneComponent(FObjectInitializer::Get())
{
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

// Records the parent without adding this component to its AttachChildren, so until OnRegister the
// parent neither dirties it nor passes visibility on to it. A null parent clears the record, and
// naming itself as parent changes nothing.
void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
    if (IsRegistered())
    {
        UE_LOG(LogSceneComponent, Warning,
               TEXT("SetupAttachment of %s after registration is ignored; AttachToComponent attaches a registered "
                    "component"),
               *GetName());
        return;
    }
    if (InParent == this)
    {
        return;
    }
    // AttachToComponent may already have made a real link before registration; the old parent's
    // list must then drop this component, or it would go on dirtying a child that has left.
    if (bAttachedToParent && AttachParent)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    bAttachedToParent = false;
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    MarkTransformDirty();
}

// The relative transform is kept, so the component generally moves in the world when its parent
// changes. A refused call leaves the previous attachment as it was.
bool USceneComponent::AttachToComponent(USceneComponent* InParent, FName InSocketName)
{
    // A cycle would make the walks up AttachParent and the dirty marking down the children
    // endless, so a parent that already hangs below this component is refused.
    if (!InParent || InParent == this || InParent->IsAttachedBelow(this))
    {
        UE_LOG(LogSceneComponent, Warning, TEXT("%s cannot attach to %s: it would be its own ancestor"), *GetName(),
               InParent ? *InParent->GetName() : TEXT("None"));
        return false;
    }
    if (bAttachedToParent && AttachParent)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = InParent;
    AttachSocketName = InSocketName;
    AttachParent->AttachChildren.AddUnique(this);
    bAttachedToParent = true;
    MarkTransformDirty();
    return true;
}

void USceneComponent::DetachFromComponent()
{
    if (!AttachParent)
    {
        return;
    }
    // Taken while the parent is still set: with no parent the relative transform is the world
    // transform, so storing this value below leaves the component where it was.
    const FTransform World = GetComponentTransform();
    if (bAttachedToParent)
    {
        AttachParent->AttachChildren.Remove(this);
    }
    AttachParent = nullptr;
    AttachSocketName = NAME_None;
    bAttachedToParent = false;
    SetRelativeTransform(World);
}

// Starts at the parent, so a component does not count as below itself; AttachToComponent tests
// that case separately. Recorded attachments that are not yet real are followed too.
bool USceneComponent::IsAttachedBelow(const USceneComponent* Ancestor) const
{
    for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
    {
        if (Parent == Ancestor)
        {
            return true;
        }
    }
    return false;
}

FTransform USceneComponent::GetRelativeTransform() const
{
    return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    RelativeLocation = NewLocation;
    RelativeRotation = NewRotation;
    MarkTransformDirty();
}

void USceneComponent::SetRelativeScale3D(const FVector& NewScale)
{
    RelativeScale3D = NewScale;
    MarkTransformDirty();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
    RelativeLocation = NewTransform.GetLocation();
    RelativeRotation = NewTransform.Rotator();
    RelativeScale3D = NewTransform.GetScale3D();
    MarkTransformDirty();
}

FTransform USceneComponent::GetComponentTransform() const
{
    // A recorded but not yet real attachment gets no dirty marks from its parent: never cached.
    if (AttachParent && !bAttachedToParent)
    {
        return ComputeComponentTransform();
    }
    // The cache is filled even though the method is const. With a real attachment it stays valid
    // until MarkTransformDirty reaches this component, so code that changes a relative field
    // directly must call that as well.
    if (bTransformDirty)
    {
        CachedComponentToWorld = ComputeComponentTransform();
        bTransformDirty = false;
    }
    return CachedComponentToWorld;
}

FTransform USceneComponent::ComputeComponentTransform() const
{
    const FTransform Relative = GetRelativeTransform();
    // The left transform applies first: the relative one, then the parent's. A relative location
    // of (10, 0, 0) under an unrotated parent at (100, 0, 0) with scale 2 gives 100 + 10 * 2 = 120
    // in X. The parent's transform may itself be recomputed, which carries the rebuild up the
    // chain.
    return AttachParent ? Relative * AttachParent->GetSocketTransform(AttachSocketName) : Relative;
}

FTransform USceneComponent::WorldToRelative(const FTransform& NewWorld) const
{
    if (!AttachParent)
    {
        return NewWorld;
    }
    // Written out rather than NewWorld * Parent.Inverse(), which is inexact for a parent of
    // non-uniform scale.
    const FTransform Parent = AttachParent->GetSocketTransform(AttachSocketName);
    const FVector ParentScale = Parent.GetScale3D();
    // A parent axis scaled to nearly zero has no usable inverse, so the relative scale becomes 0
    // there instead of infinite. Otherwise a world scale of 6 under a parent scale of 2 gives 3.
    auto Divide = [](float Value, float By) { return FMath::Abs(By) <= SMALL_NUMBER ? 0.0f : Value / By; };
    const FVector NewScale = NewWorld.GetScale3D();
    return FTransform(Parent.GetRotation().Inverse() * NewWorld.GetRotation(),
                      Parent.InverseTransformPosition(NewWorld.GetLocation()),
                      FVector(Divide(NewScale.X, ParentScale.X), Divide(NewScale.Y, ParentScale.Y),
                              Divide(NewScale.Z, ParentScale.Z)));
}

void USceneComponent::SetWorldLocation(const FVector& NewLocation)
{
    FTransform World = GetComponentTransform();
    World.SetLocation(NewLocation);
    SetWorldTransform(World);
}

void USceneComponent::SetWorldRotation(const FRotator& NewRotation)
{
    FTransform World = GetComponentTransform();
    World.SetRotation(NewRotation.Quaternion());
    SetWorldTransform(World);
}

void USceneComponent::SetWorldLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    SetWorldTransform(FTransform(NewRotation, NewLocation, GetComponentTransform().GetScale3D()));
}

// All world setters end here. Just the relative result is stored, so a later move of the parent
// still carries the component along.
void USceneComponent::SetWorldTransform(const FTransform& NewTransform)
{
    SetRelativeTransform(WorldToRelative(NewTransform));
}

// Without sockets of its own, the component answers any name with its own transform.
// USkeletalMeshComponent looks the name up among its bones instead.
FTransform USceneComponent::GetSocketTransform(FName InSocketName) const
{
    return GetComponentTransform();
}

void USceneComponent::MarkTransformDirty()
{
    // Set before the hook runs, so an OnUpdateTransform that reads the world transform gets the
    // new one. Children follow after it, and there is no early exit for a component that is
    // already dirty: its hook and its subtree are visited again.
    bTransformDirty = true;
    OnUpdateTransform();
    MarkChildrenTransformDirty();
}

void USceneComponent::MarkChildrenTransformDirty()
{
    // Copied: a child's OnUpdateTransform may attach or detach.
    for (USceneComponent* Child : TArray<USceneComponent*>(AttachChildren))
    {
        if (Child)
        {
            Child->MarkTransformDirty();
        }
    }
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
    bVisible = bNewVisibility;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetVisibility(bNewVisibility, true);
        }
    }
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
    bHiddenInGame = bNewHidden;
    if (bPropagateToChildren)
    {
        for (USceneComponent* Child : AttachChildren)
        {
            Child->SetHiddenInGame(bNewHidden, true);
        }
    }
}

// One invisible ancestor hides everything below it, even where visibility was never propagated.
// bHiddenInGame is not inherited this way; ShouldRender looks at the component's own flag.
bool USceneComponent::IsVisibleInTree() const
{
    for (const USceneComponent* Component = this; Component; Component = Component->AttachParent)
    {
        if (!Component->bVisible)
        {
            return false;
        }
    }
    return true;
}

bool USceneComponent::ShouldRender() const
{
    return IsRegistered() && IsVisibleInTree() && !bHiddenInGame;
}

void USceneComponent::OnRegister()
{
    UActorComponent::OnRegister();
    // Makes the recorded attachment real. If it is refused because it would close a cycle, the
    // record is dropped and the component carries on as a root, its relative transform now read as
    // world.
    if (AttachParent && !bAttachedToParent && !AttachToComponent(AttachParent, AttachSocketName))
    {
        AttachParent = nullptr;
        AttachSocketName = NAME_None;
    }
    MarkTransformDirty();
}

void USceneComponent::AddReferencedObjects(FReferenceCollector& Collector)
{
    UActorComponent::AddReferencedObjects(Collector);
    Collector.AddReferencedObjects(AttachChildren);
}
