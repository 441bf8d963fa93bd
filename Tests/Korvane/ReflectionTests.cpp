// The game's reflected types as the engine sees them: names, package, bases, configuration
// names and the flags of their reflected members.
#include "Blueprint/UserWidget.h"
#include "FSimConfigStruct.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "HUDWidget.h"
#include "KorvaneGameMode.h"
#include "KorvaneHud.h"
#include "KorvanePawn.h"
#include "KorvaneWheelFront.h"
#include "KorvaneWheelRear.h"
#include "VehicleRemoteController.h"
#include "VehicleStateWriter.h"

#include <gtest/gtest.h>

namespace
{
// One row per class. The pointers are compared by identity, so Super must be the direct base and
// not a more distant one.
struct FExpectedClass
{
    UClass* Class;
    const TCHAR* Path;
    UClass* Super;
    const TCHAR* ConfigName;
};

// One row per reflected member. Owner is a UStruct so that classes and script structs can share a
// table.
struct FExpectedProperty
{
    UStruct* Owner;
    const TCHAR* Name;
    EPropertyFlags Flags;
};

// Two flags are needed because the engine records protected access both as a property trait and as
// the native access specifier.
constexpr EPropertyFlags Protected = CPF_Protected | CPF_NativeAccessSpecifierProtected;
// The flags of a public pointer to a widget that belongs to its owner. Without CPF_Edit, it isn't
// offered in the editor's details panel.
constexpr EPropertyFlags Child = CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
// Flags the engine may add that say what a type is, not how it is declared.
constexpr EPropertyFlags Computed = CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor |
                                    CPF_HasGetValueTypeHash;
} // namespace

TEST(KorvaneReflection, ClassesAreRegisteredUnderTheirPackageWithTheirBases)
{
    // Makes sure the types are registered before the table asks for them, whichever test ran
    // first.
    ProcessNewlyLoadedUObjects();
    const FExpectedClass Classes[] = {
        {AKorvaneGameMode::StaticClass(), TEXT("/Script/Korvane.KorvaneGameMode"), AGameModeBase::StaticClass(),
         TEXT("Game")},
        {UHUDWidget::StaticClass(), TEXT("/Script/Korvane.HUDWidget"), UUserWidget::StaticClass(), TEXT("Engine")},
        {AKorvanePawn::StaticClass(), TEXT("/Script/Korvane.KorvanePawn"), AWheeledVehicle::StaticClass(),
         TEXT("Game")},
        {UKorvaneWheelFront::StaticClass(), TEXT("/Script/Korvane.KorvaneWheelFront"), UVehicleWheel::StaticClass(),
         TEXT("Engine")},
        {UKorvaneWheelRear::StaticClass(), TEXT("/Script/Korvane.KorvaneWheelRear"), UVehicleWheel::StaticClass(),
         TEXT("Engine")},
        {AKorvaneHud::StaticClass(), TEXT("/Script/Korvane.KorvaneHud"), AHUD::StaticClass(), TEXT("Game")},
        {UVehicleStateWriter::StaticClass(), TEXT("/Script/Korvane.VehicleStateWriter"),
         UActorComponent::StaticClass(), TEXT("Engine")},
        {UVehicleRemoteController::StaticClass(), TEXT("/Script/Korvane.VehicleRemoteController"),
         UActorComponent::StaticClass(), TEXT("Engine")},
    };
    for (const FExpectedClass& Expected : Classes)
    {
        SCOPED_TRACE(*Expected.Class->GetName());
        EXPECT_EQ(Expected.Class->GetPathName(), FString(Expected.Path));
        // Looks the path up in the object system. This proves that the name leads back to this
        // very class, which comparing path strings alone would not.
        EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, Expected.Path), Expected.Class);
        EXPECT_EQ(Expected.Class->GetSuperClass(), Expected.Super);
        // This name selects the ini file from which the class's config properties are loaded, so
        // changing it would silently move where settings are read.
        EXPECT_EQ(Expected.Class->ClassConfigName, FName(Expected.ConfigName));
        EXPECT_TRUE(Expected.Class->HasAnyClassFlags(CLASS_Native));
    }
    // HasAllClassFlags demands the three flags together, while the HasAnyClassFlags calls around
    // it pass a single flag.
    EXPECT_TRUE(AKorvaneGameMode::StaticClass()->HasAllClassFlags(CLASS_MinimalAPI | CLASS_Transient |
                                                                  CLASS_NotPlaceable));
    // UUserWidget itself is abstract. If its subclass were too, no HUD could be created from it.
    EXPECT_FALSE(UHUDWidget::StaticClass()->HasAnyClassFlags(CLASS_Abstract));

    // Reflected struct names drop the leading F of the C++ name. Lookups by path have to use
    // exactly the spelling in this table.
    for (const auto& [Struct, Path] : {std::pair{FSimConfigStruct::StaticStruct(), TEXT("/Script/Korvane.SimConfigStruct")},
                                       std::pair{FTelemetryStuct::StaticStruct(), TEXT("/Script/Korvane.TelemetryStuct")},
                                       std::pair{FDriveStruct::StaticStruct(), TEXT("/Script/Korvane.DriveStruct")}})
    {
        EXPECT_EQ(Struct->GetPathName(), FString(Path));
        // No super struct means that no inherited fields can add keys when a struct is converted
        // to or from JSON.
        EXPECT_EQ(Struct->GetSuperStruct(), nullptr);
    }
    // The drive record is plain data; the telemetry record owns its picture text.
    const auto PlainData = EStructFlags(STRUCT_IsPlainOldData | STRUCT_NoDestructor);
    // Comparing with the whole mask requires both flags, while comparing with zero on the next
    // line requires that neither is set. FTelemetryStuct has an FString member, which needs a
    // destructor, so it can't be copied or dropped as raw bytes.
    EXPECT_EQ(FDriveStruct::StaticStruct()->StructFlags & PlainData, PlainData);
    EXPECT_EQ(FTelemetryStuct::StaticStruct()->StructFlags & PlainData, 0u);
}

// The order of the rows is part of the test. The rows of one owner must follow its declarations,
// because the nth row is compared with the owner's nth own property. Rows of different owners may
// be mixed freely.
TEST(KorvaneReflection, PropertiesCarryTheirDeclaredFlagsInDeclaredOrder)
{
    UClass* GameMode = AKorvaneGameMode::StaticClass();
    UClass* HUD = UHUDWidget::StaticClass();
    UScriptStruct* Config = FSimConfigStruct::StaticStruct();
    UClass* Remote = UVehicleRemoteController::StaticClass();
    UScriptStruct* Telemetry = FTelemetryStuct::StaticStruct();
    UScriptStruct* Drive = FDriveStruct::StaticStruct();
    const FExpectedProperty Properties[] = {
        {GameMode, TEXT("StartingWidgetClass"),
         CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_UObjectWrapper | Protected},
        {GameMode, TEXT("CurrentWidget"), CPF_ExportObject | CPF_InstancedReference | Protected},
        {GameMode, TEXT("WritePath"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
        {GameMode, TEXT("SocketIOUrl"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
        {GameMode, TEXT("bRecordVehicleState"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
        {GameMode, TEXT("bRemoteControl"), CPF_Edit | CPF_NativeAccessSpecifierPublic},
        {HUD, TEXT("SpeedBarWidget"), Child},
        {HUD, TEXT("ThrottleBarWidget"), Child},
        {HUD, TEXT("FrontLeftImageWidget"), Child},
        {HUD, TEXT("FrontCenterImageWidget"), Child},
        {HUD, TEXT("FrontRightImageWidget"), Child},
        {HUD, TEXT("RecordingTextWidget"), Child},
        {HUD, TEXT("RemoteTextWidget"), Child},
        {HUD, TEXT("SteeringLeftBarWidget"), Child},
        {HUD, TEXT("SteeringRightBarWidget"), Child},
        {Config, TEXT("WritePath"), CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic},
        {Config, TEXT("SocketIOUrl"), CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic},
        {Remote, TEXT("SIOClientComponent"),
         CPF_Edit | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Speed"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Throttle"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Steering"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("EngineRPM"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Gear"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Width"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("Height"), CPF_NativeAccessSpecifierPublic},
        {Telemetry, TEXT("ImageData"), CPF_NativeAccessSpecifierPublic},
        {Drive, TEXT("Steer"), CPF_NativeAccessSpecifierPublic},
        {Drive, TEXT("Throttle"), CPF_NativeAccessSpecifierPublic},
    };
    // CPF_Edit with CPF_EditConst means shown in the editor but not changeable there, and
    // CPF_DisableEditOnInstance limits that to the class defaults. Blueprints can read the pointer
    // but not assign it.
    constexpr EPropertyFlags PawnComponent = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance |
                                             CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExportObject |
                                             CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate;
    // The scene captures differ from the other components in one flag: they are also shown on
    // placed instances.
    constexpr EPropertyFlags PawnCapture = PawnComponent & ~CPF_DisableEditOnInstance;
    // The render targets lack CPF_EditConst, so they can be assigned in the editor. They also lack
    // the instanced-reference flags, as they are referenced assets and not components of the pawn.
    constexpr EPropertyFlags PawnTarget =
        CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPrivate;
    // The same visibility as the components, but for public plain values, so the object reference
    // flags are absent.
    constexpr EPropertyFlags PawnDisplay = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance |
                                           CPF_BlueprintVisible | CPF_BlueprintReadOnly |
                                           CPF_NativeAccessSpecifierPublic;
    UClass* Pawn = AKorvanePawn::StaticClass();
    const FExpectedProperty PawnProperties[] = {
        {Pawn, TEXT("SpringArm"), PawnComponent},
        {Pawn, TEXT("Camera"), PawnComponent},
        {Pawn, TEXT("InternalCameraBase"), PawnComponent},
        {Pawn, TEXT("InternalCamera"), PawnComponent},
        {Pawn, TEXT("FrontLeftCameraBase"), PawnComponent},
        {Pawn, TEXT("FrontCenterCameraBase"), PawnComponent},
        {Pawn, TEXT("FrontRightCameraBase"), PawnComponent},
        {Pawn, TEXT("FrontLeftCamera"), PawnComponent},
        {Pawn, TEXT("FrontCenterCamera"), PawnComponent},
        {Pawn, TEXT("FrontRightCamera"), PawnComponent},
        {Pawn, TEXT("FrontLeftRenderTarget"), PawnTarget},
        {Pawn, TEXT("FrontCenterRenderTarget"), PawnTarget},
        {Pawn, TEXT("FrontRightRenderTarget"), PawnTarget},
        {Pawn, TEXT("FrontLeftSceneCapture"), PawnCapture},
        {Pawn, TEXT("FrontCenterSceneCapture"), PawnCapture},
        {Pawn, TEXT("FrontRightSceneCapture"), PawnCapture},
        {Pawn, TEXT("InCarSpeed"), PawnComponent},
        {Pawn, TEXT("InCarGear"), PawnComponent},
        {Pawn, TEXT("AVehicleStateWriter"), PawnComponent},
        {Pawn, TEXT("AVehicleRemoteController"), PawnComponent},
        {Pawn, TEXT("SpeedDisplayString"), PawnDisplay},
        {Pawn, TEXT("GearDisplayString"), PawnDisplay},
        {Pawn, TEXT("GearDisplayColor"), PawnDisplay},
        {Pawn, TEXT("GearDisplayReverseColor"), PawnDisplay},
        {Pawn, TEXT("bInCarCameraActive"), PawnDisplay},
        {Pawn, TEXT("bInReverseGear"), PawnDisplay},
    };
    // Holds, for each owner, the index of the next property to compare. After the loop, the same
    // number is the count of rows seen for that owner.
    TMap<UStruct*, int32> NextIndex;
    TArray<FExpectedProperty> AllProperties(Properties, int32(std::size(Properties)));
    AllProperties.Append(PawnProperties, int32(std::size(PawnProperties)));
    for (const FExpectedProperty& Expected : AllProperties)
    {
        SCOPED_TRACE(Expected.Name);
        const TArray<FProperty*>& Own = Expected.Owner->GetOwnProperties();
        // FindOrAdd starts a new owner at zero, and the postfix increment returns the old value.
        // The game mode's rows therefore get indexes 0 to 5, and its entry ends at 6.
        const int32 Index = NextIndex.FindOrAdd(Expected.Owner)++;
        // Stops the test when the table has more rows than the type has properties, since the next
        // line would index past the end.
        ASSERT_LT(Index, Own.Num());
        EXPECT_EQ(Own[Index]->GetFName(), FName(Expected.Name));
        // Apart from the computed flags, the match is exact, so an additional flag fails as well
        // as a missing one. The mask is applied to the actual flags alone, so a row must not list
        // a computed flag or it could never match.
        EXPECT_EQ(Own[Index]->GetPropertyFlags() & ~Computed, Expected.Flags);
    }
    // The loop above can't notice properties declared after the last listed one. Comparing the
    // counts does: a seventh property on the game mode would fail here against 6. A new reflected
    // member therefore needs a row in its declared position.
    for (const auto& Pair : NextIndex)
    {
        EXPECT_EQ(Pair.Key->GetOwnProperties().Num(), Pair.Value) << "no further reflected members";
    }
    // The wheel classes have no rows, so the count check never sees them. Their empty property
    // lists are checked directly, along with the pawn having no reflected functions.
    EXPECT_TRUE(Pawn->GetFunctions().IsEmpty());
    EXPECT_TRUE(UKorvaneWheelFront::StaticClass()->GetOwnProperties().IsEmpty());
    EXPECT_TRUE(UKorvaneWheelRear::StaticClass()->GetOwnProperties().IsEmpty());
    const FProperty* CurrentWidget = GameMode->FindPropertyByName(FName(TEXT("CurrentWidget")));
    // Flags don't say which class a pointer may hold. The cast gives null for a property of
    // another kind, so it is asserted before the result is used.
    ASSERT_NE(CastField<FObjectProperty>(CurrentWidget), nullptr);
    EXPECT_EQ(CastField<FObjectProperty>(CurrentWidget)->GetPropertyClass(), UUserWidget::StaticClass());
    const FClassProperty* Starting =
        CastField<FClassProperty>(GameMode->FindPropertyByName(FName(TEXT("StartingWidgetClass"))));
    ASSERT_NE(Starting, nullptr);
    // For a class property, the meta class is the bound on which classes may be assigned, here
    // UUserWidget and its subclasses.
    EXPECT_EQ(Starting->GetMetaClass(), UUserWidget::StaticClass());
}

// Name lookups depend on these functions, so a rename would compile and then fail at run time.
// Unlike in the property test, row order doesn't matter and unlisted functions aren't reported.
TEST(KorvaneReflection, FunctionsAreFoundByName)
{
    struct FExpectedFunction
    {
        UClass* Owner;
        const TCHAR* Name;
        EFunctionFlags Flags;
        int32 ParameterCount;
    };
    // What a const getter callable from Blueprints carries. FUNC_BlueprintPure makes it a node
    // without execution pins, which is the form widget bindings expect.
    constexpr EFunctionFlags Getter =
        FUNC_Public | FUNC_Native | FUNC_Final | FUNC_Const | FUNC_BlueprintCallable | FUNC_BlueprintPure;
    const FExpectedFunction Functions[] = {
        {AKorvaneGameMode::StaticClass(), TEXT("ChangeMenuWidget"),
         FUNC_Public | FUNC_Final | FUNC_Native | FUNC_BlueprintCallable, 1},
        {UHUDWidget::StaticClass(), TEXT("GetSpeedPercentage"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetThrottlePercentage"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetSteeringLeftPercentage"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetSteeringRightPercentage"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetFrontLeftImageBrush"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetFrontCenterImageBrush"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("GetFrontRightImageBrush"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("IsFrontLeftImageEnabled"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("IsFrontCenterImageEnabled"), Getter, 1},
        {UHUDWidget::StaticClass(), TEXT("IsFrontRightImageEnabled"), Getter, 1},
    };
    for (const FExpectedFunction& Expected : Functions)
    {
        SCOPED_TRACE(Expected.Name);
        UFunction* Function = Expected.Owner->FindFunctionByName(FName(Expected.Name));
        ASSERT_NE(Function, nullptr);
        // Only the listed flags are required. The engine may set others, for instance for out
        // parameters, without failing the test.
        EXPECT_TRUE((Function->FunctionFlags & Expected.Flags) == Expected.Flags);
        // The return value counts as a parameter. The 1 of a getter is its result, while the 1 of
        // ChangeMenuWidget is its argument, which the missing return property at the end confirms.
        EXPECT_EQ(Function->NumParms(), Expected.ParameterCount);
    }
    const UFunction* Change = AKorvaneGameMode::StaticClass()->FindFunctionByName(FName(TEXT("ChangeMenuWidget")));
    // A function's parameters are its own properties, in declaration order, so index 0 is the
    // first argument.
    const FProperty* Parameter = Change->GetOwnProperties()[0];
    EXPECT_EQ(Parameter->GetFName(), FName(TEXT("NewWidgetClass")));
    // CPF_UObjectWrapper shows that the argument is declared as a TSubclassOf and not as a bare
    // UClass pointer. The meta class check below then pins down its bound.
    EXPECT_TRUE(Parameter->HasAllPropertyFlags(CPF_Parm | CPF_UObjectWrapper));
    ASSERT_NE(CastField<FClassProperty>(Parameter), nullptr);
    EXPECT_EQ(CastField<FClassProperty>(Parameter)->GetMetaClass(), UUserWidget::StaticClass());
    EXPECT_EQ(Change->GetReturnProperty(), nullptr);
}
