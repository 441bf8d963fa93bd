// The baseline of the per-frame copies, shared by the benchmarks that compare against it.
#pragma once

#include "CoreMinimal.h"

#include <memory>

// Three fresh picture-sized blocks filled by memcpy: what one copy of a state's three pictures
// cannot do with less. Each block replaces the one held before it, as a state's new array
// replaces its old one, so the allocator sees the same pattern (freeing all three at once at the
// top of the heap would make it hand the memory back to the system and fault it in again on every
// round).
class FBaselineCopies
{
public:
    static constexpr SIZE_T PictureBytes = 256 * 256 * sizeof(FColor);

    FBaselineCopies();
    ~FBaselineCopies();
    FBaselineCopies(const FBaselineCopies&) = delete;
    FBaselineCopies& operator=(const FBaselineCopies&) = delete;

    void Copy();

private:
    // Three pictures, as a state has.
    std::unique_ptr<uint8[]> Sources[3];
    void* Held[3] = {nullptr, nullptr, nullptr};
};

// Seconds per iteration of the baseline, measured once per run and shared by every ratio.
double BaselineSecondsPerCopy();
