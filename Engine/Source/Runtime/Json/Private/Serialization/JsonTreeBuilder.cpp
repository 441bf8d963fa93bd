/*
 * Assembles the value tree as the parser reports events. Scalars go straight to Add, while Push
 * opens a container that receives everything up to its end event. A closed container is popped and
 * passed to Add as a finished value, so children join their parent only when complete. The value
 * added while no container is open becomes the root.
 */
#include "JsonTreeBuilder.h"

#include <string_view>

namespace
{
FString FromUtf8(const std::string& Text)
{
    return FString(std::string_view(Text));
}
} // namespace

bool FJsonTreeBuilder::null()
{
    return Add(MakeShared<FJsonValueNull>());
}

bool FJsonTreeBuilder::boolean(bool Value)
{
    return Add(MakeShared<FJsonValueBoolean>(Value));
}

bool FJsonTreeBuilder::number_integer(FJson::number_integer_t Value)
{
    // Integers beyond 2^53 may be rounded to a neighbouring double here.
    return Add(MakeShared<FJsonValueNumber>(static_cast<double>(Value)));
}

bool FJsonTreeBuilder::number_unsigned(FJson::number_unsigned_t Value)
{
    return Add(MakeShared<FJsonValueNumber>(static_cast<double>(Value)));
}

bool FJsonTreeBuilder::number_float(FJson::number_float_t Value, const FJson::string_t& Text)
{
    return Add(MakeShared<FJsonValueNumber>(Value));
}

bool FJsonTreeBuilder::string(FJson::string_t& Value)
{
    return Add(MakeShared<FJsonValueString>(FromUtf8(Value)));
}

bool FJsonTreeBuilder::binary(FJson::binary_t& Value)
{
    // Only the binary formats produce this event, and JSON text is never read as one.
    Error = TEXT("binary data is not JSON");
    return false;
}

bool FJsonTreeBuilder::start_object(std::size_t Count)
{
    return Push(MakeShared<FJsonObject>());
}

bool FJsonTreeBuilder::key(FJson::string_t& Value)
{
    // The key waits in its own container until its value is complete. In {"a":{"b":1}} the inner
    // object has a separate PendingKey, so "a" is still there when the inner object closes.
    OpenContainers.Last().PendingKey = FromUtf8(Value);
    return true;
}

bool FJsonTreeBuilder::end_object()
{
    // Must be popped before Add, which would otherwise take the closed container for its own
    // parent.
    FOpenContainer Closed = OpenContainers.Pop();
    return Add(MakeShared<FJsonValueObject>(std::move(Closed.Object)));
}

bool FJsonTreeBuilder::start_array(std::size_t Count)
{
    // The null object is what later makes Add append to Elements.
    return Push(nullptr);
}

bool FJsonTreeBuilder::end_array()
{
    FOpenContainer Closed = OpenContainers.Pop();
    return Add(MakeShared<FJsonValueArray>(std::move(Closed.Elements)));
}

bool FJsonTreeBuilder::parse_error(std::size_t Position, const std::string& LastToken,
                                   const nlohmann::detail::exception& Exception)
{
    Error = FromUtf8(Exception.what());
    return false;
}

bool FJsonTreeBuilder::Add(TSharedPtr<FJsonValue> Value)
{
    if (OpenContainers.IsEmpty())
    {
        Root = std::move(Value);
        return true;
    }
    FOpenContainer& Container = OpenContainers.Last();
    if (Container.Object.IsValid())
    {
        // A repeated key replaces the earlier value, and keys differing only in case count as
        // repeated.
        Container.Object->Values.Add(Container.PendingKey, std::move(Value));
    }
    else
    {
        Container.Elements.Add(std::move(Value));
    }
    return true;
}

bool FJsonTreeBuilder::Push(TSharedPtr<FJsonObject> Object)
{
    // With a MaxDepth of 2, [[1]] is accepted and the third bracket of [[[1]]] stops the parse.
    if (OpenContainers.Num() >= MaxDepth)
    {
        Error = FString::Printf(TEXT("containers nested deeper than %d levels"), MaxDepth);
        return false;
    }
    FOpenContainer& Container = OpenContainers.Emplace_GetRef();
    Container.Object = std::move(Object);
    return true;
}
