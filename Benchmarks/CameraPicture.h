// The centre front camera's picture of the circuit, as the pawn reads it back: what the picture
// benchmarks encode, since libpng's time and the telemetry's size depend on what it shows.
#pragma once

#include "CoreMinimal.h"

constexpr int32 CameraPictureSide = 256;

// Rendered once per run, headless; empty when no renderer can be made.
const TArray<FColor>& CentreCameraPicture();

enum class ELibpngSettings
{
    // Nothing set but the format and the byte order.
    Defaults,
    // What FImageUtils chose: zlib level 1, no row filter.
    Engine,
};

// libpng straight, no engine code: the baseline the engine's compression is held against.
void CompressWithBareLibpng(const TArray<FColor>& Pixels, TArray<uint8>& Out, ELibpngSettings Settings);
