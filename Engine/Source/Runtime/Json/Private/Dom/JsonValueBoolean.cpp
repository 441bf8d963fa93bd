/*
 * Converts a stored boolean for every scalar question: true gives "true", 1.0 and true, and false
 * gives "false", 0.0 and false.
 */
#include "Dom/JsonValueBoolean.h"

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
    OutString = Value ? TEXT("true") : TEXT("false");
    return true;
}

bool FJsonValueBoolean::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value ? 1.0 : 0.0;
    return true;
}

bool FJsonValueBoolean::TryGetBool(bool& OutBool) const
{
    OutBool = Value;
    return true;
}
