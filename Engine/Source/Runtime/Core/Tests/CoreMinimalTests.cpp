// Game code starts with CoreMinimal.h: it must compile on its own and bring the everyday types.
#include "CoreMinimal.h"

#include <gtest/gtest.h>

TEST(CoreMinimal, BringsTheEverydayVocabulary)
{
    const FTransform Transform(FRotator(0, 90, 0), FVector(1, 2, 3));
    const FText Label = FText::Format(FText::FromString(TEXT("{0}")), FText::FromName(FName(TEXT("Car"))));
    TArray<FString> Parts;
    TMap<FName, FLinearColor> Colours;
    Colours.Add(TEXT("Body"), FLinearColor::FromSRGBColor(FColor::Red));
    TSharedPtr<FVector2D> Shared = MakeShared<FVector2D>(1.f, 2.f);
    EXPECT_EQ(Label.ToString().ToWide(), L"Car");
    EXPECT_TRUE(Transform.GetLocation().Equals(FVector(1, 2, 3)));
    EXPECT_EQ(Shared->Y, 2.f);
    EXPECT_FLOAT_EQ(FMath::Clamp(5.f, 0.f, PI), PI);
    UE_LOG(LogTemp, VeryVerbose, TEXT("compiles, filtered out by default"));
}
