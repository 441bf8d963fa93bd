// The renderer's log category: context creation, fallbacks, missing fonts and GL errors.
#pragma once

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogRenderer, Log, All);
