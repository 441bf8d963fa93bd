// The Socket.IO client's log category, shared by the component and its network thread.
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogSocketIO, Log, All);
