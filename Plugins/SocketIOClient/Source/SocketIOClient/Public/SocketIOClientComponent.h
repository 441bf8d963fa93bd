// USocketIOClientComponent: an actor's connection to a Socket.IO server. The game thread binds
// handlers, emits events and ticks the component; a network thread of the component's own does
// the talking (FSocketIONative). Received events wait in a bounded queue until the next tick,
// which calls their handlers on the game thread; emits return at once and never wait on the
// network. Connection trouble is said once and retried with growing delays.
#pragma once

#include "Components/ActorComponent.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FSocketIONative;
class UStruct;

// Where a bound handler is called. Only the game thread is offered: handlers touch actors.
enum class ESIOThreadOverrideOption : uint8
{
    USE_DEFAULT,
    USE_GAME_THREAD,
};

class USocketIOClientComponent : public UActorComponent
{
    GENERATED_BODY(USocketIOClientComponent, UActorComponent)

public:
    using FEventHandler = TFunction<void(const FString& Event, const TSharedPtr<FJsonValue>& Message)>;
    using FAckCallback = TFunction<void(const TArray<TSharedPtr<FJsonValue>>& Response)>;

    USocketIOClientComponent();
    explicit USocketIOClientComponent(const FObjectInitializer& ObjectInitializer);
    ~USocketIOClientComponent() override;

    // "http://host:port", "https://host", or "host:port"; what BeginPlay connects to.
    FString AddressAndPort = TEXT("http://localhost:3000");
    // Connect to AddressAndPort when play begins.
    bool bShouldAutoConnect = true;
    // Retries after a failed or lost connection; -1 retries for ever, 0 never.
    int32 MaxReconnectionAttempts = -1;
    // The first retry waits this long, each further one twice as long up to the cap (ms).
    int32 ReconnectionDelayInMs = 1000;
    int32 ReconnectionDelayMaxInMs = 5000;
    // Refreshed at every tick from the network thread's view.
    bool bIsConnected = false;
    FString SessionId;

    // Starts connecting in the background and returns at once; an earlier connection ends
    // first. Query values are sent as text, URL-encoded; header values as text. A bad address
    // is said once and nothing is connected.
    void Connect(const FString& InAddressAndPort, const TSharedPtr<FJsonObject>& Query = nullptr,
                 const TSharedPtr<FJsonObject>& Headers = nullptr);
    // Closes the connection, stops reconnecting and drops every bound handler. Safe to call
    // when nothing is connected.
    void Disconnect();

    // Calls Handler with every event of that name in that namespace, on the game thread, at
    // the tick after it arrives. Binding a name again replaces the handler.
    void OnNativeEvent(const FString& EventName, const FEventHandler& Handler, const FString& Namespace = TEXT("/"),
                       ESIOThreadOverrideOption ThreadOption = ESIOThreadOverrideOption::USE_GAME_THREAD);
    void UnbindEvent(const FString& EventName, const FString& Namespace = TEXT("/"));

    // Sends the record, converted by USIOJConvert::ToJsonObject, as the event's one argument.
    void EmitNative(const FString& EventName, UStruct* Struct, void* StructPtr, const FAckCallback& CallbackFunction,
                    const FString& Namespace = TEXT("/"));
    // Sends the value as the event's one argument; a null value sends the name alone.
    void EmitNative(const FString& EventName, const TSharedPtr<FJsonValue>& Message = nullptr,
                    const FAckCallback& CallbackFunction = nullptr, const FString& Namespace = TEXT("/"));

    void BeginPlay() override;
    void EndPlay(EEndPlayReason::Type Reason) override;
    void UninitializeComponent() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // The network side, made at the first connect; null before.
    FSocketIONative* GetNative() const { return Native.get(); }

private:
    void EmitText(const FString& EventName, const std::string& ArgumentJson, const FAckCallback& CallbackFunction,
                  const FString& Namespace);
    void Dispatch(const std::string& Namespace, const FString& EventName, const TSharedPtr<FJsonValue>& Message);

    std::unique_ptr<FSocketIONative> Native;
    // Handlers by namespace, then by event name.
    std::map<std::string, std::map<std::wstring, FEventHandler>> Handlers;
    // Reply callbacks of our own emits, by acknowledgement id.
    std::map<int64, FAckCallback> AckCallbacks;
    int64 NextAckId = 0;
    // Said once per component: a bad address does not get better by repeating it.
    bool bSaidBadAddress = false;
};
