/*
 * Splits Engine.IO text frames into a type digit and payload, joins them again, and reads the JSON
 * payload of the open packet. Parse and Encode mirror each other, while ParseOpen takes the
 * payload without its type digit.
 */
#include "EngineIOPacket.h"

#include "Dom/JsonObject.h"
#include "SIOJConvert.h"

namespace
{
// A whole number of milliseconds or bytes that is at least one.
bool ReadPositiveWholeNumber(const FJsonObject& Object, const TCHAR* FieldName, int64& OutValue)
{
    const TSharedPtr<FJsonValue> Field = Object.TryGetField(FieldName);
    if (!Field || Field->Type != EJson::Number)
    {
        return false;
    }
    const double Number = Field->AsNumber();
    // The range is tested before the cast, so the value fits an int64. 25000 passes; 0, 1.5 and
    // 2e15 do not.
    if (Number < 1.0 || Number > 1e15 || Number != double(int64(Number)))
    {
        return false;
    }
    OutValue = int64(Number);
    return true;
}
} // namespace

bool FEngineIOPacket::Parse(std::string_view Frame, FEngineIOPacket& OutPacket)
{
    // The frame "42[]" gives type 4 and data "2[]"; an empty frame or a first character outside 0
    // to 6 leaves OutPacket untouched.
    if (Frame.empty() || Frame[0] < '0' || Frame[0] > '6')
    {
        return false;
    }
    OutPacket.Type = EEngineIOPacketType(Frame[0] - '0');
    OutPacket.Data.assign(Frame.substr(1));
    return true;
}

std::string FEngineIOPacket::Encode() const
{
    std::string Frame;
    Frame.reserve(Data.size() + 1);
    Frame.push_back(char('0' + int(Type)));
    Frame.append(Data);
    return Frame;
}

bool FEngineIOPacket::ParseOpen(std::string_view Data, FEngineIOOpenInfo& OutInfo)
{
    const TSharedPtr<FJsonValue> Value = USIOJConvert::JsonStringToJsonValue(FString(Data));
    const TSharedPtr<FJsonObject>* Object = nullptr;
    if (!Value || !Value->TryGetObject(Object) || !Object->IsValid())
    {
        return false;
    }
    const TSharedPtr<FJsonValue> SessionId = (*Object)->TryGetField(TEXT("sid"));
    // Filled locally and copied at the end, so a refused payload leaves OutInfo as it was.
    FEngineIOOpenInfo Info;
    if (!SessionId || SessionId->Type != EJson::String || SessionId->AsString().IsEmpty() ||
        !ReadPositiveWholeNumber(**Object, TEXT("pingInterval"), Info.PingIntervalMs) ||
        !ReadPositiveWholeNumber(**Object, TEXT("pingTimeout"), Info.PingTimeoutMs))
    {
        return false;
    }
    // The result is ignored on purpose: without a usable maxPayload the field keeps its default
    // and the handshake still counts.
    ReadPositiveWholeNumber(**Object, TEXT("maxPayload"), Info.MaxPayload);
    Info.SessionId = SessionId->AsString().ToUtf8();
    OutInfo = Info;
    return true;
}
