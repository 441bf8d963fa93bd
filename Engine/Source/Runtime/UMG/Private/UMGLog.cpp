/*
 * Defines the log category that UMGLog.h declares, once for the module.
 */
#include "UMGLog.h"

DEFINE_LOG_CATEGORY(LogUMG);
