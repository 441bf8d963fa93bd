#include "UObject/NameTypes.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{
// Entry 0 is "None", so the zero-initialised FName and NAME_None both show it, and FName("None")
// (in any letter case) is NAME_None. Each entry is the first spelling seen of a name; names
// that differ only in letter case share it.
class FNameTable
{
public:
    static FNameTable& Get()
    {
        // Built on first use: names are made by static initialisers in any order.
        static FNameTable Table;
        return Table;
    }

    uint32 FindOrAdd(std::wstring_view Text)
    {
        if (Text.empty())
        {
            return 0;
        }
        std::wstring Key(Text);
        for (TCHAR& Character : Key)
        {
            Character = FChar::ToLower(Character);
        }
        std::lock_guard<std::mutex> Lock(Mutex);
        const auto [It, bAdded] = IndexByKey.try_emplace(std::move(Key), static_cast<uint32>(Entries.size()));
        if (bAdded)
        {
            Entries.emplace_back(Text);
        }
        return It->second;
    }

    FString GetEntry(uint32 Index)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        return Index < Entries.size() ? FString(Entries[Index]) : FString(TEXT("None"));
    }

private:
    FNameTable()
    {
        Entries.emplace_back(L"None");
        IndexByKey.emplace(L"none", 0u);
    }

    std::mutex Mutex;
    std::vector<std::wstring> Entries;
    std::unordered_map<std::wstring, uint32> IndexByKey;
};
} // namespace

FName::FName(const TCHAR* Text)
{
    ComparisonIndex = FNameTable::Get().FindOrAdd(Text ? std::wstring_view(Text) : std::wstring_view());
    DisplayIndex = ComparisonIndex;
}

FName::FName(const ANSICHAR* Utf8Text)
{
    const std::wstring Text = Utf8Text ? Utf8ToWide(Utf8Text) : std::wstring();
    ComparisonIndex = FNameTable::Get().FindOrAdd(Text);
    DisplayIndex = ComparisonIndex;
}

FString FName::ToString() const
{
    return FNameTable::Get().GetEntry(DisplayIndex);
}
