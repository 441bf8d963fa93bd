#include "Misc/ConfigFile.h"

#include "Logging/LogMacros.h"
#include "Misc/FileHelper.h"

DEFINE_LOG_CATEGORY_STATIC(LogConfig, Log, All);

namespace
{
bool IsOperation(TCHAR Character)
{
    return Character == L'+' || Character == L'-' || Character == L'.' || Character == L'!';
}

// Removes quotes around the whole value and unescapes \" and \\ inside them.
FString Unquote(const FString& Value)
{
    if (Value.Len() < 2 || Value[0] != L'"' || Value[Value.Len() - 1] != L'"')
    {
        return Value;
    }
    FString Result;
    for (int32 Index = 1; Index < Value.Len() - 1; ++Index)
    {
        if (Value[Index] == L'\\' && Index + 1 < Value.Len() - 1 &&
            (Value[Index + 1] == L'"' || Value[Index + 1] == L'\\'))
        {
            ++Index;
        }
        Result.AppendChar(Value[Index]);
    }
    return Result;
}
} // namespace

bool FConfigFile::Read(const FString& Filename)
{
    FString Contents;
    if (!FFileHelper::LoadFileToString(Contents, *Filename))
    {
        return false;
    }
    ProcessInputFileContents(Contents, Filename);
    return true;
}

void FConfigFile::ProcessInputFileContents(const FString& Contents, const FString& SourceName)
{
    TArray<FString> Lines;
    Contents.ParseIntoArray(Lines, TEXT("\n"), false);
    FString CurrentSection;
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        if (!ProcessLine(Lines[Index].TrimStartAndEnd(), CurrentSection))
        {
            UE_LOG(LogConfig, Warning, TEXT("%s:%d: skipped malformed line: %s"), *SourceName, Index + 1,
                   *Lines[Index].TrimStartAndEnd());
        }
    }
}

bool FConfigFile::ProcessLine(const FString& Line, FString& CurrentSection)
{
    if (Line.IsEmpty() || Line[0] == L';' || Line[0] == L'#')
    {
        return true;
    }
    if (Line[0] == L'[')
    {
        if (Line.Len() < 3 || Line[Line.Len() - 1] != L']')
        {
            return false;
        }
        CurrentSection = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
        Sections.FindOrAdd(CurrentSection);
        return true;
    }
    int32 Equals = INDEX_NONE;
    if (CurrentSection.IsEmpty() || !Line.FindChar(L'=', Equals))
    {
        return false;
    }
    const TCHAR Operation = IsOperation(Line[0]) ? Line[0] : 0;
    const FString Key = Line.Mid(Operation ? 1 : 0, Equals - (Operation ? 1 : 0)).TrimStartAndEnd();
    if (Key.IsEmpty())
    {
        return false;
    }
    ApplyEntry(Sections.FindOrAdd(CurrentSection), Operation, Key, Unquote(Line.Mid(Equals + 1).TrimStartAndEnd()));
    return true;
}

void FConfigFile::ApplyEntry(FConfigSection& Section, TCHAR Operation, const FString& Key, const FString& Value)
{
    switch (Operation)
    {
    case L'!': Section.Remove(Key); break;
    case L'-':
        if (TArray<FString>* Values = Section.Find(Key))
        {
            Values->RemoveAll([&Value](const FString& Existing) { return Existing.Equals(Value); });
        }
        break;
    case L'+':
        if (!Section.FindOrAdd(Key).ContainsByPredicate([&Value](const FString& Existing)
                                                        { return Existing.Equals(Value); }))
        {
            Section.FindOrAdd(Key).Add(Value);
        }
        break;
    case L'.': Section.FindOrAdd(Key).Add(Value); break;
    default: Section.Add(Key, TArray<FString>{Value}); break;
    }
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue) const
{
    const FConfigSection* Found = FindSection(Section);
    const TArray<FString>* Values = Found ? Found->Find(Key) : nullptr;
    if (!Values || Values->IsEmpty())
    {
        return false;
    }
    OutValue = (*Values)[0];
    return true;
}

int32 FConfigFile::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const
{
    const FConfigSection* Found = FindSection(Section);
    const TArray<FString>* Values = Found ? Found->Find(Key) : nullptr;
    OutValues = Values ? *Values : TArray<FString>();
    return OutValues.Num();
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    Sections.FindOrAdd(Section).Add(Key, TArray<FString>{Value});
}
