// Indented output, one field or element a line, for files people read.
#pragma once

template <class CharType>
struct TPrettyJsonPrintPolicy
{
    static constexpr bool bPrettyPrint = true;
};
