// MoveTemp and Forward: the engine's names for std::move and std::forward. MoveTemp refuses a
// const argument, where std::move would quietly copy.
#pragma once

#include <type_traits>
#include <utility>

template <typename T>
constexpr std::remove_reference_t<T>&& MoveTemp(T&& Object) noexcept
{
    static_assert(!std::is_const_v<std::remove_reference_t<T>>, "MoveTemp of a const object would copy it");
    return static_cast<std::remove_reference_t<T>&&>(Object);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>& Object) noexcept
{
    return static_cast<T&&>(Object);
}

template <typename T>
constexpr T&& Forward(std::remove_reference_t<T>&& Object) noexcept
{
    return static_cast<T&&>(Object);
}
