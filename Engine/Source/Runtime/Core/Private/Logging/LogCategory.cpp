/*
 * Keeps a category's runtime verbosity at or below its compile-time limit, both at construction
 * and in SetVerbosity.
 */
#include "Logging/LogCategory.h"

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity,
                                   ELogVerbosity::Type InCompileTimeVerbosity)
    : CategoryName(InCategoryName), DefaultVerbosity(InDefaultVerbosity), CompileTimeVerbosity(InCompileTimeVerbosity),
      Verbosity(InDefaultVerbosity <= InCompileTimeVerbosity ? InDefaultVerbosity : InCompileTimeVerbosity)
{
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
    // Relaxed order keeps the store atomic but does not order other memory around it.
    Verbosity.store(NewVerbosity <= CompileTimeVerbosity ? NewVerbosity : CompileTimeVerbosity,
                    std::memory_order_relaxed);
}
