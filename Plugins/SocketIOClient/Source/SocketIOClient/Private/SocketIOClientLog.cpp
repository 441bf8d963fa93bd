/*
 * Holds the one definition of the log category that the header declares.
 */
#include "SocketIOClientLog.h"

DEFINE_LOG_CATEGORY(LogSocketIO);
