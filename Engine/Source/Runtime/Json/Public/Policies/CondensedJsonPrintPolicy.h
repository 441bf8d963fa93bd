// Output without any whitespace, for messages and logs.
#pragma once

template <class CharType>
struct TCondensedJsonPrintPolicy
{
    static constexpr bool bPrettyPrint = false;
};
