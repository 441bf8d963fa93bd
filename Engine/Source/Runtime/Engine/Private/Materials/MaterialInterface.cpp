/*
 * Registers UMaterialInterface as an abstract class without reflected properties.
 */
#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UMaterialInterface, TEXT("Engine"), CLASS_Abstract)
{
}

UMaterialInterface::UMaterialInterface()
{
}
