// FName: an interned, case-insensitive name, cheap to copy and compare.
//
// Each distinct text is stored once in a process-wide table, keyed by its lower-case form, so
// "SpeedBar" and "speedbar" are the same name. The entry keeps the spelling first seen, which is
// what ToString shows for every spelling. A name keeps two indices, comparison (equality and
// hashing) and display (ToString); both name that one entry. The table is guarded by a lock:
// names are made during static initialisation and on worker threads. NAME_None, the empty text
// and "None" are all entry 0, shown as "None".
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

enum EName
{
    NAME_None = 0
};

class FName
{
public:
    FName() = default;
    FName(EName) {}
    FName(const TCHAR* Text);
    FName(const ANSICHAR* Utf8Text);
    FName(const FString& Text) : FName(*Text) {}

    FString ToString() const;
    void ToString(FString& Out) const { Out = ToString(); }
    bool IsNone() const { return ComparisonIndex == 0; }
    bool IsValid() const { return true; }
    uint32 GetComparisonIndex() const { return ComparisonIndex; }

    friend bool operator==(FName A, FName B) { return A.ComparisonIndex == B.ComparisonIndex; }
    friend bool operator!=(FName A, FName B) { return A.ComparisonIndex != B.ComparisonIndex; }
    // Orders by table position, not alphabetically: fast, stable within one run.
    friend bool operator<(FName A, FName B) { return A.ComparisonIndex < B.ComparisonIndex; }

private:
    uint32 ComparisonIndex = 0;
    uint32 DisplayIndex = 0;
};

inline uint32 GetTypeHash(FName Name) { return Name.GetComparisonIndex() * 2654435761u; }
