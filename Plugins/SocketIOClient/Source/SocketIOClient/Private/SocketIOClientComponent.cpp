/*
 * The game-thread side of the Socket.IO client: it keeps the event handlers and reply callbacks,
 * turns emitted values into packets, and runs handlers for what has arrived. Connect gathers the
 * settings and creates FSocketIONative on the first valid address; until then emitted events are
 * dropped. EmitText hands encoded packets to it, and TickComponent takes received entries back
 * once per tick, so handlers run inside the tick and not on the network thread. Handlers and
 * AckCallbacks have no lock, so calls to these methods must not overlap from different threads.
 */
#include "SocketIOClientComponent.h"

#include "Policies/CondensedJsonPrintPolicy.h"
#include "SIOJConvert.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "SocketIOClientLog.h"
#include "SocketIONative.h"
#include "SocketIOPacket.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(USocketIOClientComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(AddressAndPort, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bShouldAutoConnect, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(MaxReconnectionAttempts, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ReconnectionDelayInMs, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ReconnectionDelayMaxInMs, CPF_Edit | CPF_BlueprintVisible);
    // These two are state, not settings: TickComponent copies them from the network side each
    // tick, so Blueprints may only read them and they are not saved.
    REFLECT_PROPERTY(bIsConnected, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
    REFLECT_PROPERTY(SessionId, CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Transient);
}

namespace
{
// Reply callbacks kept for a server that never answers: the oldest are forgotten beyond this.
constexpr size_t MaxPendingAcks = 256;

// Flattens a JSON object into name and value text for the query string and the headers: {"token":
// "abc"} gives the pair ("token", "abc"). A null object gives no pairs, and a null value gives an
// empty string.
std::vector<std::pair<std::string, std::string>> TextPairs(const TSharedPtr<FJsonObject>& Object)
{
    std::vector<std::pair<std::string, std::string>> Pairs;
    if (!Object)
    {
        return Pairs;
    }
    for (const auto& [Name, Value] : Object->Values)
    {
        Pairs.emplace_back(Name.ToUtf8(), Value ? Value->AsString().ToUtf8() : std::string());
    }
    return Pairs;
}
} // namespace

USocketIOClientComponent::USocketIOClientComponent() : USocketIOClientComponent(FObjectInitializer::Get())
{
}

USocketIOClientComponent::USocketIOClientComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer)
{
    // Received events are handed to their handlers from the tick.
    PrimaryComponentTick.bCanEverTick = true;
    // Received events are input: delivered before the frame's game logic, an answer to the
    // last frame's message acts on this frame.
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

// Defined here because deleting Native needs the complete type of FSocketIONative.
USocketIOClientComponent::~USocketIOClientComponent() = default;

void USocketIOClientComponent::Connect(const FString& InAddressAndPort, const TSharedPtr<FJsonObject>& Query,
                                       const TSharedPtr<FJsonObject>& Headers)
{
    AddressAndPort = InAddressAndPort;
    FSIOConnectSettings Settings;
    // A bad address returns before Native is touched, so a connection already running goes on. The
    // warning is given once per component.
    if (!FSocketIOAddress::Parse(InAddressAndPort, Settings.Address))
    {
        if (!bSaidBadAddress)
        {
            bSaidBadAddress = true;
            UE_LOG(LogSocketIO, Warning,
                   TEXT("Not connecting: \"%s\" is not a server address (write http://host:port or https://host)"),
                   *InAddressAndPort);
        }
        return;
    }
    Settings.AddressText = InAddressAndPort;
    Settings.QueryParameters = TextPairs(Query);
    Settings.Headers = TextPairs(Headers);
    Settings.MaxReconnectionAttempts = MaxReconnectionAttempts;
    Settings.ReconnectionDelayInMs = ReconnectionDelayInMs;
    Settings.ReconnectionDelayMaxInMs = ReconnectionDelayMaxInMs;
    // Handlers bound before Connect had no Native to join their namespace through, so the
    // namespaces are collected here. The main one is left out because every connection asks for it
    // anyway.
    for (const auto& [Namespace, Events] : Handlers)
    {
        if (Namespace != "/")
        {
            Settings.ExtraNamespaces.push_back(Namespace);
        }
    }
    if (!Native)
    {
        Native = std::make_unique<FSocketIONative>();
    }
    // Replies to the earlier connection's events can no longer arrive, so their callbacks are
    // dropped. NextAckId is not reset, so an old id cannot match a new callback.
    AckCallbacks.clear();
    bIsConnected = false;
    SessionId = FString();
    Native->Connect(Settings);
}

void USocketIOClientComponent::Disconnect()
{
    // Bindings do not survive a disconnect: whoever connects again must bind the handlers again.
    Handlers.clear();
    AckCallbacks.clear();
    if (Native)
    {
        // Asked before Native->Disconnect, which clears the connected state. As EndPlay and
        // UninitializeComponent both come here, this also keeps the second call from logging
        // again.
        if (Native->IsConnected())
        {
            UE_LOG(LogSocketIO, Log, TEXT("Disconnected from %s"), *AddressAndPort);
        }
        Native->Disconnect();
    }
    bIsConnected = false;
    SessionId = FString();
}

void USocketIOClientComponent::OnNativeEvent(const FString& EventName, const FEventHandler& Handler,
                                             const FString& Namespace, ESIOThreadOverrideOption ThreadOption)
{
    const std::string NamespaceText = Namespace.IsEmpty() ? std::string("/") : Namespace.ToUtf8();
    // One handler per event and namespace: binding the same event again replaces the earlier
    // handler. An empty Namespace means "/", here as in UnbindEvent and EmitText.
    Handlers[NamespaceText][EventName.ToWide()] = Handler;
    if (Native && NamespaceText != "/")
    {
        Native->JoinNamespace(NamespaceText);
    }
}

void USocketIOClientComponent::UnbindEvent(const FString& EventName, const FString& Namespace)
{
    const auto Found = Handlers.find(Namespace.IsEmpty() ? std::string("/") : Namespace.ToUtf8());
    if (Found != Handlers.end())
    {
        // Only the event goes; the namespace keeps its entry even when that is empty, so the next
        // Connect still asks for it.
        Found->second.erase(EventName.ToWide());
    }
}

void USocketIOClientComponent::EmitNative(const FString& EventName, UStruct* Struct, void* StructPtr,
                                          const FAckCallback& CallbackFunction, const FString& Namespace)
{
    // A struct that yields no object is sent as "{}", whereas the overload below leaves the
    // argument empty for a null Message.
    const TSharedPtr<FJsonObject> Object = USIOJConvert::ToJsonObject(Struct, StructPtr, false);
    EmitText(EventName, Object ? USIOJConvert::ToJsonString(Object).ToUtf8() : std::string("{}"), CallbackFunction,
             Namespace);
}

void USocketIOClientComponent::EmitNative(const FString& EventName, const TSharedPtr<FJsonValue>& Message,
                                          const FAckCallback& CallbackFunction, const FString& Namespace)
{
    std::string ArgumentJson;
    if (Message)
    {
        FString Text;
        FJsonSerializer::Serialize(Message, FString(),
                                   TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
        ArgumentJson = Text.ToUtf8();
    }
    EmitText(EventName, ArgumentJson, CallbackFunction, Namespace);
}

void USocketIOClientComponent::EmitText(const FString& EventName, const std::string& ArgumentJson,
                                        const FAckCallback& CallbackFunction, const FString& Namespace)
{
    if (!Native)
    {
        // Nothing will ever carry it: Connect makes the network side.
        return;
    }
    // Stays -1 when no reply is wanted; ids of 0 and up ask the server to acknowledge.
    int64 AckId = -1;
    if (CallbackFunction)
    {
        AckId = NextAckId++;
        AckCallbacks[AckId] = CallbackFunction;
        // The 257th waiting callback pushes one out, so the map holds at most 256. A late reply to
        // a forgotten one finds no entry in TickComponent and is ignored.
        if (AckCallbacks.size() > MaxPendingAcks)
        {
            AckCallbacks.erase(AckCallbacks.begin());
        }
    }
    const std::string NamespaceText = Namespace.IsEmpty() ? std::string("/") : Namespace.ToUtf8();
    Native->Emit(FSocketIOPacket::EncodeEvent(NamespaceText, EventName.ToUtf8(), ArgumentJson, AckId));
}

void USocketIOClientComponent::BeginPlay()
{
    Super::BeginPlay();
    if (bShouldAutoConnect)
    {
        Connect(AddressAndPort);
    }
}

void USocketIOClientComponent::EndPlay(EEndPlayReason::Type Reason)
{
    Disconnect();
    Super::EndPlay(Reason);
}

void USocketIOClientComponent::UninitializeComponent()
{
    Disconnect();
    Super::UninitializeComponent();
}

void USocketIOClientComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!Native)
    {
        return;
    }
    bIsConnected = Native->IsConnected();
    SessionId = Native->GetSessionId();
    std::vector<FSIOReceived> Received;
    // Moves the whole queue out in one call, so no lock is held while handlers run and they may
    // call Connect, Disconnect or the emit methods. After a Disconnect the rest of the loop finds
    // empty maps and does nothing.
    Native->TakeReceived(Received);
    for (const FSIOReceived& Entry : Received)
    {
        // Events and replies share one queue, which keeps them in order of arrival; a negative id
        // marks an event.
        if (Entry.AckId < 0)
        {
            Dispatch(Entry.Namespace, Entry.EventName, Entry.Message);
            continue;
        }
        const auto Found = AckCallbacks.find(Entry.AckId);
        if (Found != AckCallbacks.end())
        {
            // Taken out first: the callback may emit again and add to the map.
            const FAckCallback Callback = std::move(Found->second);
            AckCallbacks.erase(Found);
            Callback(Entry.AckArguments);
        }
    }
}

void USocketIOClientComponent::Dispatch(const std::string& Namespace, const FString& EventName,
                                        const TSharedPtr<FJsonValue>& Message)
{
    const auto Events = Handlers.find(Namespace);
    if (Events == Handlers.end())
    {
        return;
    }
    const auto Found = Events->second.find(EventName.ToWide());
    // An empty function counts as no handler, and the event is dropped silently.
    if (Found == Events->second.end() || !Found->second)
    {
        return;
    }
    // A copy: the handler may rebind or disconnect, which replaces what the map holds.
    const FEventHandler Handler = Found->second;
    Handler(EventName, Message);
}
