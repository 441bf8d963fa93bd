/*
 * Splits a console line into words and runs the command named by the first one. The only command,
 * DisplayAll, finds classes by name and logs one property of their objects as text.
 */
#include "EngineConsoleCommands.h"

#include "CoreUObject.h"

DEFINE_LOG_CATEGORY_STATIC(LogConsoleResponse, Log, All);

bool FEngineConsoleCommands::Exec(const TCHAR* Command)
{
    TArray<FString> Words;
    // Empty pieces are dropped, so extra spaces between words do not shift the arguments.
    FString(Command).TrimStartAndEnd().ParseIntoArray(Words, TEXT(" "), true);
    if (Words.IsEmpty())
    {
        return false;
    }
    if (Words[0] == TEXT("DisplayAll"))
    {
        return DisplayAll(Words);
    }
    UE_LOG(LogConsoleResponse, Warning, TEXT("Unknown command: %s"), Command);
    return false;
}

bool FEngineConsoleCommands::DisplayAll(const TArray<FString>& Arguments)
{
    if (Arguments.Num() < 3)
    {
        // Still true: the result says that the command was known, not that it worked. An unknown
        // class name likewise logs nothing and returns true.
        UE_LOG(LogConsoleResponse, Warning, TEXT("Usage: DisplayAll <Class> <Property>"));
        return true;
    }
    const FName ClassName(Arguments[1]);
    const FName PropertyName(Arguments[2]);
    for (UObject* Candidate : GetObjectsOfClass(UClass::StaticClass()))
    {
        UClass* Class = static_cast<UClass*>(Candidate);
        if (Class->GetFName() != ClassName)
        {
            continue;
        }
        FProperty* Property = Class->FindPropertyByName(PropertyName);
        if (!Property)
        {
            UE_LOG(LogConsoleResponse, Warning, TEXT("%s has no property %s"), *Arguments[1], *Arguments[2]);
            // The search goes on, since more than one class may bear the name.
            continue;
        }
        for (UObject* Object : GetObjectsOfClass(Class))
        {
            FString Value;
            Property->ExportTextItem(Value, Property->ContainerPtrToValuePtr(Object));
            UE_LOG(LogConsoleResponse, Display, TEXT("%s %s.%s = %s"), *Object->GetClass()->GetName(),
                   *Object->GetPathName(), *Property->GetName(), *Value);
        }
    }
    return true;
}
