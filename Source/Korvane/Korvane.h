// The game module "Korvane".
#pragma once

#include "CoreMinimal.h"
