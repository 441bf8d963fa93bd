// TUniquePtr: sole ownership of an object made with new, freed when the pointer goes. It is
// std::unique_ptr under the engine's name, so it converts to a pointer of a base class and can be
// handed to standard containers.
#pragma once

#include "Templates/UnrealTemplate.h"

#include <memory>

template <typename T, typename Deleter = std::default_delete<T>>
using TUniquePtr = std::unique_ptr<T, Deleter>;

template <typename T, typename... ArgTypes>
TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
    return std::make_unique<T>(Forward<ArgTypes>(Args)...);
}
