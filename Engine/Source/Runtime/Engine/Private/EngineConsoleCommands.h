// The console commands the engine understands, run from -ExecCmds or by code.
#pragma once

#include "CoreMinimal.h"

class FEngineConsoleCommands
{
public:
    // "DisplayAll <Class> <Property>": logs the property's value on every live object of the
    // class (class defaults excluded), one line per object:
    //     <ClassName> <ObjectPath>.<Property> = <value as text>
    // Returns false for an unknown command.
    static bool Exec(const TCHAR* Command);

private:
    static bool DisplayAll(const TArray<FString>& Arguments);
};
