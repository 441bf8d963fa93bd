// The vehicle animation turns each wheel bone from its wheel's state: spinning about the axle,
// steering about the vertical and riding the suspension, from the bone's reference pose.
#include "Components/SkeletalMeshComponent.h"
#include "Engine/AssetLoader.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "VehicleAnimInstance.h"
#include "WheeledVehicleMovementComponent.h"

#include <gtest/gtest.h>

// A movement whose wheel states a test sets, as the vehicle simulation will.
class UScriptedWheelMovement : public UWheeledVehicleMovementComponent
{
    GENERATED_BODY(UScriptedWheelMovement, UWheeledVehicleMovementComponent)

public:
    // Sizes the state list to WheelSetups before writing, since it may still be empty; Wheel must
    // therefore be below WheelSetups.Num(). The car gives this movement no UpdatedComponent, so
    // there is no simulation to overwrite the state during a tick.
    void SetWheelState(int32 Wheel, const FWheelState& State)
    {
        SyncWheelStatesToSetups();
        WheelStates[Wheel] = State;
    }
};

IMPLEMENT_CLASS(UScriptedWheelMovement, nullptr, CLASS_None)
{
}

// A body with one wheel bone ahead and to the left of it, posed by the vehicle animation.
class AOneWheelCar : public AActor
{
    GENERATED_BODY(AOneWheelCar, AActor)

public:
    AOneWheelCar()
    {
        Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
        RootComponent = Mesh;
        Movement = CreateDefaultSubobject<UScriptedWheelMovement>(TEXT("Movement"));
        // One setup gives one wheel state. The bone name must match the one MakeCarMesh adds and
        // WheelAfterFrame looks up.
        Movement->WheelSetups.SetNum(1);
        Movement->WheelSetups[0].BoneName = FName(TEXT("Wheel_FL"));
        Mesh->SetAnimInstanceClass(UVehicleAnimInstance::StaticClass());
    }

    USkeletalMeshComponent* Mesh = nullptr;
    UScriptedWheelMovement* Movement = nullptr;
};

IMPLEMENT_CLASS(AOneWheelCar, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Mesh, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(Movement, CPF_ExportObject | CPF_InstancedReference);
}

namespace
{
// In centimetres: 120 ahead, 80 to the left (negative Y) and 30 up. Its parent bone sits at the
// origin unturned, so this is also the place the tests expect from GetBoneTransform.
const FVector WheelPlace(120.0f, -80.0f, 30.0f);

USkeletalMesh* MakeCarMesh()
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
    TArray<FSkeletalMeshBone> Bones;
    Bones.Add({FName(TEXT("Body")), INDEX_NONE, FTransform()});
    Bones.Add({FName(TEXT("Wheel_FL")), 0, FTransform(WheelPlace)});
    // No sections: these tests read bone transforms and need no geometry.
    EXPECT_TRUE(Mesh->SetSkeleton(Bones, {}));
    return Mesh;
}

class VehicleAnimInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = NewObject<UWorld>();
        // Rooting keeps garbage collection away from the world until TearDown unroots it, so that
        // its CollectGarbage can free it.
        World->AddToRoot();
        World->BeginPlay();
        Car = Cast<AOneWheelCar>(World->SpawnActor(AOneWheelCar::StaticClass()));
        ASSERT_NE(Car, nullptr);
        Car->Mesh->SetSkeletalMesh(MakeCarMesh());
    }
    void TearDown() override
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }
    // The state has to be set before the tick, because the pose is worked out during the frame and
    // read back after it.
    FTransform WheelAfterFrame(const FWheelState& State)
    {
        Car->Movement->SetWheelState(0, State);
        World->Tick(1.0f / 60.0f);
        return Car->Mesh->GetBoneTransform(Car->Mesh->GetBoneIndex(FName(TEXT("Wheel_FL"))));
    }

    UWorld* World = nullptr;
    AOneWheelCar* Car = nullptr;
};
} // namespace

TEST_F(VehicleAnimInstanceTest, IsTheCarsAnimInstanceAndFindsItsMovement)
{
    UVehicleAnimInstance* Instance = Cast<UVehicleAnimInstance>(Car->Mesh->GetAnimInstance());
    ASSERT_NE(Instance, nullptr);
    // The owner is a plain AActor, so the animation must find the movement without going through
    // AWheeledVehicle.
    EXPECT_EQ(Instance->GetWheeledVehicleMovementComponent(), Car->Movement);
    EXPECT_EQ(Instance->GetVehicle(), nullptr) << "not a wheeled vehicle";
    EXPECT_EQ(UVehicleAnimInstance::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.VehicleAnimInstance")));
    EXPECT_EQ(FAssetLoader::LoadClassAsset(UAnimInstance::StaticClass(), TEXT("/Script/Engine.VehicleAnimInstance")),
              UVehicleAnimInstance::StaticClass());
}

TEST_F(VehicleAnimInstanceTest, TurnsTheWheelBoneByItsWheelState)
{
    struct FCase
    {
        const char* Name;
        FWheelState State;
        FVector Location;
        // Where the bone's own axes end up.
        FVector Forward;
        FVector Up;
    };
    // States list rotation, steering and suspension in that order. The combined case fixes the
    // order of the turns: rolling 90 takes the bone's X to -Z and its Z to X, then steering 90
    // about the vertical leaves -Z alone and takes X to Y, so Up ends at (0, 1, 0). Steering first
    // and rolling about the unsteered axle would leave Up at X.
    const FCase Cases[] = {
        {"at rest", {0.0f, 0.0f, 0.0f}, WheelPlace, FVector(1, 0, 0), FVector(0, 0, 1)},
        {"rolled a quarter forward", {90.0f, 0.0f, 0.0f}, WheelPlace, FVector(0, 0, -1), FVector(1, 0, 0)},
        {"steered right", {0.0f, 30.0f, 0.0f}, WheelPlace, FRotator(0, 30, 0).Vector(), FVector(0, 0, 1)},
        {"rolled and steered", {90.0f, 90.0f, 0.0f}, WheelPlace, FVector(0, 0, -1), FVector(0, 1, 0)},
        {"on a bump", {0.0f, 0.0f, 5.0f}, WheelPlace + FVector(0, 0, 5), FVector(1, 0, 0), FVector(0, 0, 1)},
        {"back at rest", {0.0f, 0.0f, 0.0f}, WheelPlace, FVector(1, 0, 0), FVector(0, 0, 1)},
    };
    // The cases share one car and run in order, so the last one shows that the pose starts from
    // the reference pose each frame and keeps nothing of earlier states.
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        const FTransform Wheel = WheelAfterFrame(Case.State);
        EXPECT_TRUE(Wheel.GetLocation().Equals(Case.Location, 1e-3f)) << *Wheel.GetLocation().ToString();
        EXPECT_TRUE(Wheel.TransformVectorNoScale(FVector(1, 0, 0)).Equals(Case.Forward, 1e-4f));
        EXPECT_TRUE(Wheel.TransformVectorNoScale(FVector(0, 0, 1)).Equals(Case.Up, 1e-4f));
    }
    // Read after all the cases, so a wheel turn leaking into the parent bone would show.
    EXPECT_TRUE(Car->Mesh->GetBoneTransform(0).Equals(FTransform(), 1e-5f)) << "the body keeps its pose";
}
