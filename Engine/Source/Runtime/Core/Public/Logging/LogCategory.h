// FLogCategoryBase: a named log category with a default verbosity and a runtime one that can be
// changed while the program runs (from any thread). FLogCategory adds the compile-time limit
// that lets UE_LOG drop too-verbose lines from the build altogether.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <atomic>

class FLogCategoryBase
{
public:
    FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
                     ELogVerbosity::Type InCompileTimeVerbosity);
    FLogCategoryBase(const FLogCategoryBase&) = delete;
    FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

    FName GetCategoryName() const { return CategoryName; }
    ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
    ELogVerbosity::Type GetVerbosity() const { return Verbosity.load(std::memory_order_relaxed); }
    // Clamped to the compile-time limit: lines compiled out cannot be switched back on.
    void SetVerbosity(ELogVerbosity::Type NewVerbosity);
    void ResetVerbosity() { SetVerbosity(DefaultVerbosity); }
    bool IsSuppressed(ELogVerbosity::Type LineVerbosity) const { return LineVerbosity > GetVerbosity(); }

private:
    const FName CategoryName;
    const ELogVerbosity::Type DefaultVerbosity;
    const ELogVerbosity::Type CompileTimeVerbosity;
    std::atomic<ELogVerbosity::Type> Verbosity;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
class FLogCategory : public FLogCategoryBase
{
public:
    static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

    explicit FLogCategory(const TCHAR* InCategoryName)
        : FLogCategoryBase(InCategoryName, InDefaultVerbosity, InCompileTimeVerbosity)
    {
    }
};
