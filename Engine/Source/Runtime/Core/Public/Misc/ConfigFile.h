// FConfigFile: the sections and keys of one ini file, in the engine's dialect:
//
//   ; comment            # comment
//   [/Script/EngineSettings.GameMapsSettings]
//   GameDefaultMap=/Game/Maps/Track      sets the key, replacing earlier values
//   +Tracks=Oval                         appends a value unless the same one is there
//   .Tracks=Oval                         appends a value even if it is there
//   -Tracks=Oval                         removes that value
//   !Tracks=ClearArray                   removes every value of the key
//   Title="Grand Prix ; Final"           quotes keep spaces and ';' and are removed, with \" and
//                                        \\ unescaped
//
// Whitespace around keys and values is trimmed. Section and key names ignore letter case.
// Later text applies on top of earlier text, so reading a second file layers it over the first.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

// Each key's values, in order; a plain key has one.
using FConfigSection = TMap<FString, TArray<FString>>;

class FConfigFile
{
public:
    // Applies the file's lines on top of what is held; false when it cannot be read.
    bool Read(const FString& Filename);
    // Applies ini text. A malformed line is skipped with one warning naming SourceName and the
    // line number.
    void ProcessInputFileContents(const FString& Contents, const FString& SourceName);

    const FConfigSection* FindSection(const FString& SectionName) const { return Sections.Find(SectionName); }
    void GetSectionNames(TArray<FString>& OutNames) const { Sections.GenerateKeyArray(OutNames); }
    // The key's first value.
    bool GetString(const TCHAR* Section, const TCHAR* Key, FString& OutValue) const;
    // All the key's values; returns how many.
    int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues) const;
    void SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value);
    bool IsEmpty() const { return Sections.IsEmpty(); }

private:
    bool ProcessLine(const FString& Line, FString& CurrentSection);
    void ApplyEntry(FConfigSection& Section, TCHAR Operation, const FString& Key, const FString& Value);

    TMap<FString, FConfigSection> Sections;
};
