// EImageFormat: the file formats a picture can be written in. Korvane records JPEG only; the
// write queue refuses any other value with a message.
#pragma once

#include "CoreTypes.h"

enum class EImageFormat : int8
{
    Invalid = -1,
    JPEG = 1,
};
