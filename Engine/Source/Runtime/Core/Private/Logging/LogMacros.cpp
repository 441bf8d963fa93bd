/*
 * Defines the LogTemp and LogCore categories through the shared macro.
 */
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY(LogTemp);
DEFINE_LOG_CATEGORY(LogCore);
