// Reflection of the module's one-byte enum members: the property system has no enum kind, so
// such a member is registered as the byte it is stored in.
#pragma once

#include "UObject/ReflectionBuilder.h"

#include <type_traits>

#define REFLECT_ENUM_PROPERTY(Member, Flags)                                                                \
    static_assert(std::is_enum_v<decltype(ReflectedType::Member)> && sizeof(ReflectedType::Member) == 1,    \
                  "only one-byte enums are reflected as bytes");                                            \
    Builder.Property<uint8>(TEXT(#Member), offsetof(ReflectedType, Member), Flags)
