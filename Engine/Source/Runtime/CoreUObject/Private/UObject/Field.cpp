/*
 * Answers with the UField class object from the intrinsic set.
 */
#include "UObject/Class.h"

#include "IntrinsicClasses.h"

UClass* UField::StaticClass()
{
    return FIntrinsicClasses::Get().Field;
}
