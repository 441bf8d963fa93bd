/*
 * Defines the three log categories that the included header announces.
 */
#include "CoreUObjectLog.h"

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
