// TFunction: a callable of a given signature (a lambda, a function, a functor), copyable and
// possibly empty. std::function under the engine's name; test it with `if (Function)` before a
// call, as calling an empty one throws.
#pragma once

#include <functional>

template <typename Signature>
using TFunction = std::function<Signature>;
