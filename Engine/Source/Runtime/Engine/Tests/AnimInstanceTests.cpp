// Anim instances pose a skeletal mesh component's bones: made of the component's anim class
// when it registers, updated every tick, their local bone overrides replacing the reference
// pose down the bone chain. Anim blueprint assets make data-only anim classes.
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/AssetLoader.h"
#include "Engine/SkeletalMesh.h"
#include "GltfTestFiles.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

// Turns the root bone a quarter to the right once it has been updated.
class UQuarterTurnAnimInstance : public UAnimInstance
{
    GENERATED_BODY(UQuarterTurnAnimInstance, UAnimInstance)

public:
    // Counted rather than flagged, so that a second initialisation would show: the registration
    // test expects exactly 1.
    void NativeInitializeAnimation() override { ++Initialisations; }
    void NativeUpdateAnimation(float DeltaSeconds) override
    {
        ++Updates;
        LastDeltaSeconds = DeltaSeconds;
        // The override replaces the root's whole local transform, so the reference height of 50
        // has to be given again beside the yaw of 90; with a zero location the bones would drop to
        // the ground.
        SetBoneLocalTransform(0, FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(0.0f, 0.0f, 50.0f)));
    }

    int32 Initialisations = 0;
    int32 Updates = 0;
    float LastDeltaSeconds = 0.0f;
};

IMPLEMENT_CLASS(UQuarterTurnAnimInstance, nullptr, CLASS_None)
{
}

namespace
{
// Root 50 cm up; Tip 100 cm ahead of it.
USkeletalMesh* MakeTwoBoneMesh()
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
    TArray<FSkeletalMeshBone> Bones;
    // Tip names its parent by index into this array, so Root has to be added first to be bone 0.
    Bones.Add({FName(TEXT("Root")), INDEX_NONE, FTransform(FVector(0.0f, 0.0f, 50.0f))});
    Bones.Add({FName(TEXT("Tip")), 0, FTransform(FVector(100.0f, 0.0f, 0.0f))});
    // A refused skeleton fails the running test here, but the mesh is still returned and the test
    // goes on.
    EXPECT_TRUE(Mesh->SetSkeleton(Bones, {}));
    return Mesh;
}

class AnimInstanceTest : public ::testing::Test
{
protected:
    USkeletalMeshComponent* SpawnComponent(UClass* AnimClass)
    {
        AActor* Actor = World.Spawn<AActor>();
        USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Actor);
        // Mesh and anim class are both set before registration, because registering is what makes
        // the instance. A null class is allowed and leaves the component without one.
        Component->SetSkeletalMesh(MakeTwoBoneMesh());
        Component->SetAnimInstanceClass(AnimClass);
        Component->RegisterComponent();
        Component->BeginPlayIfNeeded();
        return Component;
    }

    FScopedTestWorld World;
};
} // namespace

TEST_F(AnimInstanceTest, IsMadeOfTheAnimClassWhenTheComponentRegisters)
{
    AActor* Actor = World.Spawn<AActor>();
    USkeletalMeshComponent* Component = NewObject<USkeletalMeshComponent>(Actor);
    // No mesh is set in this test: the instance depends on the class and on registration alone.
    Component->SetAnimInstanceClass(UQuarterTurnAnimInstance::StaticClass());
    EXPECT_EQ(Component->GetAnimInstance(), nullptr) << "not before registration";
    Component->RegisterComponent();
    UQuarterTurnAnimInstance* Instance = Cast<UQuarterTurnAnimInstance>(Component->GetAnimInstance());
    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->GetOwningComponent(), Component);
    EXPECT_EQ(Instance->GetOwningActor(), Actor);
    EXPECT_EQ(Instance->Initialisations, 1);

    // On a registered component a change of class takes effect at once: the old instance is gone
    // without another registration.
    Component->SetAnimInstanceClass(AActor::StaticClass());
    EXPECT_EQ(Component->GetAnimInstance(), nullptr) << "not an anim instance class";
}

TEST_F(AnimInstanceTest, PosesTheBonesEveryTickDownTheChain)
{
    USkeletalMeshComponent* Component = SpawnComponent(UQuarterTurnAnimInstance::StaticClass());
    UQuarterTurnAnimInstance* Instance = Cast<UQuarterTurnAnimInstance>(Component->GetAnimInstance());
    ASSERT_NE(Instance, nullptr);
    // Tip's place is its own offset carried by its parent: (100, 0, 0) on a root at (0, 0, 50)
    // gives (100, 0, 50).
    EXPECT_TRUE(Component->GetBoneTransform(1).GetLocation().Equals(FVector(100, 0, 50), 1e-3f))
        << "reference pose before the first update";
    World.World->Tick(0.25f);
    EXPECT_EQ(Instance->Updates, 1);
    // 0.25 has an exact binary form, so the delta can be compared without a tolerance.
    EXPECT_EQ(Instance->LastDeltaSeconds, 0.25f);
    // Only bone 0 was overridden. Its yaw of 90 turns Tip's offset (100, 0, 0) into (0, 100, 0),
    // and the root's height makes that (0, 100, 50).
    EXPECT_TRUE(Component->GetBoneTransform(1).GetLocation().Equals(FVector(0, 100, 50), 1e-3f))
        << "the tip follows its turned parent";

    // The pose is refreshed by hand because another tick would run the update again and put the
    // override back.
    Instance->ClearBoneLocalTransforms();
    Component->RefreshBoneTransforms();
    EXPECT_TRUE(Component->GetBoneTransform(1).GetLocation().Equals(FVector(100, 0, 50), 1e-3f));
}

TEST_F(AnimInstanceTest, KeepsTheReferencePoseWithoutAnAnimInstance)
{
    USkeletalMeshComponent* Component = SpawnComponent(nullptr);
    World.World->Tick(0.1f);
    EXPECT_EQ(Component->GetAnimInstance(), nullptr);
    EXPECT_TRUE(Component->GetBoneTransform(1).GetLocation().Equals(FVector(100, 0, 50), 1e-3f));
}

TEST(AnimBlueprintAsset, MakesADataOnlyClassOfItsAnimParent)
{
    GltfTestFiles::FScopedTestProject Project;
    // The script path names the native class without its U prefix.
    Project.WriteAsset("Walk_AnimBP", R"({"Type": "AnimBlueprint", "ParentClass": "/Script/EngineTests.QuarterTurnAnimInstance",
                                          "TargetSkeleton": "/Game/Test/Body.Body"})");
    Project.WriteAsset("Bad_AnimBP", R"({"Type": "AnimBlueprint", "ParentClass": "/Script/Engine.Actor"})");
    UClass* Class = FAssetLoader::LoadClassAsset(UAnimInstance::StaticClass(), TEXT("/Game/Test/Walk_AnimBP"));
    ASSERT_NE(Class, nullptr);
    // The asset was asked for by its package path alone; the class gets the asset's name with _C
    // added.
    EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Game/Test/Walk_AnimBP.Walk_AnimBP_C")));
    EXPECT_EQ(Class->GetSuperClass(), UQuarterTurnAnimInstance::StaticClass());
    // The base asked for here is UObject, which an actor class would satisfy, so the null comes
    // from the asset's own type: an anim blueprint needs an anim instance class as parent.
    EXPECT_EQ(FAssetLoader::LoadClassAsset(UObject::StaticClass(), TEXT("/Game/Test/Bad_AnimBP")), nullptr);
}
