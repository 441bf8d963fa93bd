// The object system in one include: objects, classes, properties, packages, weak pointers,
// dynamic delegates, and (in modules and tests, which all define UE_MODULE_NAME) the
// registration macros.
#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Package.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"
#ifdef UE_MODULE_NAME
#include "UObject/ReflectionBuilder.h"
#endif
