// The remote-control link's two messages through the real converter: the telemetry object's keys
// and number forms, and what each kind of "drive" argument leaves in the pawn's state.
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "SIOJConvert.h"
#include "Serialization/JsonReaderFactory.h"
#include "Serialization/JsonSerializer.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonWriterFactory.h"
#include "VehicleRemoteController.h"

#include <gtest/gtest.h>

namespace
{
// Returns a value of any JSON kind, not just an object, because the drive cases also pass a bare
// number, a text and an array.
TSharedPtr<FJsonValue> ParseJson(const TCHAR* Text)
{
    TSharedPtr<FJsonValue> Value;
    FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(FString(Text)), Value);
    return Value;
}

// The component is a private member of the pawn, so it is found through its reflected name. The
// cast gives null if the pointer is unset or of another class.
UVehicleRemoteController* FindRemoteController(AKorvanePawn* Pawn)
{
    const FProperty* Property =
        AKorvanePawn::StaticClass()->FindPropertyByName(FName(TEXT("AVehicleRemoteController")));
    return Cast<UVehicleRemoteController>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn));
}
} // namespace

// Keys follow the struct's declaration order, not the order of assignment, with the first letter
// in lower case: EngineRPM becomes engineRPM. Numbers widen to double, so 0.1f prints as
// 0.10000000149011612 and the integer width as 256.0. Steering is never assigned and must still
// appear as 0.0.
TEST(Telemetry, BecomesAnObjectOfEightKeysWithDoubleNumbers)
{
    FTelemetryStuct Telemetry;
    Telemetry.Speed = -12.5f;
    Telemetry.Throttle = 0.1f;
    Telemetry.Gear = -1.0f;
    Telemetry.EngineRPM = 900.0f;
    Telemetry.Width = 256;
    Telemetry.Height = 256;
    Telemetry.ImageData = TEXT("iVBORw0KGgo=");
    const TSharedPtr<FJsonObject> Object = USIOJConvert::ToJsonObject(FTelemetryStuct::StaticStruct(), &Telemetry, false);
    FString Text;
    FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
    EXPECT_EQ(Text, FString(TEXT("{\"speed\":-12.5,\"throttle\":0.10000000149011612,\"steering\":0.0,\"engineRPM\":900.0,"
                                 "\"gear\":-1.0,\"width\":256.0,\"height\":256.0,\"imageData\":\"iVBORw0KGgo=\"}")));
}

TEST(DriveEvent, SetsThePawnByTheReadingAndLimitRules)
{
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    AKorvanePawn* Pawn = World.Pawn();
    UVehicleRemoteController* Remote = FindRemoteController(Pawn);
    ASSERT_NE(Remote, nullptr);
    struct FCase
    {
        const TCHAR* Json;
        float Throttle;
        float Steering;
    };
    // Keys match in any letter case. Numeric text is read as its number, true counts as 1, and an
    // array gives its first element. Other text, null, objects and empty arrays give 0. Results
    // are limited to -1 to 1, so 3 becomes 1 and -7 becomes -1. An argument that isn't an object
    // sets both values to 0.
    const FCase Cases[] = {
        {TEXT("{\"steer\": 0.5, \"throttle\": -1}"), -1.0f, 0.5f},
        {TEXT("{\"STEER\": 0.5}"), 0.0f, 0.5f},
        {TEXT("{\"Throttle\": \"0.25\", \"Steer\": true}"), 0.25f, 1.0f},
        {TEXT("{\"throttle\": \"fast\", \"steer\": false}"), 0.0f, 0.0f},
        {TEXT("{\"throttle\": null, \"steer\": {\"a\": 1}}"), 0.0f, 0.0f},
        {TEXT("{\"throttle\": [0.75, 2], \"steer\": []}"), 0.75f, 0.0f},
        {TEXT("{\"throttle\": 3, \"steer\": -7}"), 1.0f, -1.0f},
        {TEXT("{\"brake\": 1}"), 0.0f, 0.0f},
        {TEXT("12"), 0.0f, 0.0f},
        {TEXT("\"text\""), 0.0f, 0.0f},
        {TEXT("[0.5, 0.5]"), 0.0f, 0.0f},
        {nullptr, 0.0f, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Json ? Case.Json : TEXT("no argument"));
        // Starting from 0.3 makes the zeros meaningful: a missing key must reset its value and not
        // leave the previous one standing.
        Pawn->SetThrottle(0.3f);
        Pawn->SetSteer(0.3f);
        Remote->OnDriveEvent(TEXT("drive"), Case.Json ? ParseJson(Case.Json) : TSharedPtr<FJsonValue>());
        EXPECT_FLOAT_EQ(Pawn->VehicleState->Throttle, Case.Throttle);
        EXPECT_FLOAT_EQ(Pawn->VehicleState->Steering, Case.Steering);
    }
}
