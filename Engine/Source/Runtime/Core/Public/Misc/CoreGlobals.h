// Globals the game module defines (through IMPLEMENT_PRIMARY_GAME_MODULE), not Core. Core code
// never refers to them, so programs without a game (the tests) link without them; the launcher
// hands them to FApp.
#pragma once

#include "CoreTypes.h"

// The game's name, zero-filled.
extern TCHAR GInternalProjectName[64];
// The engine folder the game was built against.
extern const TCHAR* GForeignEngineDir;
