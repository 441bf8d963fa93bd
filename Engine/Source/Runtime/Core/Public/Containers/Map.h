// TMap: a key-value map that keeps its pairs in insertion order.
//
// Pairs sit in one array (iteration order is the order of addition, so output built from a map is
// repeatable); an index from key hash to position makes lookups constant time. Keys hash with
// GetTypeHash and compare with ==, so FString and FName keys ignore letter case as the engine's do.
// Removing a pair moves the last pair into its place.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"

#include <functional>
#include <type_traits>
#include <unordered_map>

template <typename KeyType, typename ValueType>
struct TPair
{
    KeyType Key;
    ValueType Value;
};

template <typename T>
inline std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, uint32> GetTypeHash(T Value)
{
    return static_cast<uint32>(std::hash<uint64>{}(static_cast<uint64>(Value)));
}
template <typename T>
inline uint32 GetTypeHash(T* Pointer)
{
    return static_cast<uint32>(std::hash<const void*>{}(Pointer));
}

template <typename KeyType, typename ValueType>
class TMap
{
public:
    using PairType = TPair<KeyType, ValueType>;

    int32 Num() const { return Pairs.Num(); }
    bool IsEmpty() const { return Pairs.IsEmpty(); }

    // Sets the value for the key, replacing an earlier one; returns the stored value.
    ValueType& Add(const KeyType& Key, const ValueType& Value)
    {
        if (ValueType* Existing = Find(Key))
        {
            *Existing = Value;
            return *Existing;
        }
        Index.emplace(Key, Pairs.Num());
        return Pairs[Pairs.Add(PairType{Key, Value})].Value;
    }
    ValueType& Add(const KeyType& Key, ValueType&& Value)
    {
        if (ValueType* Existing = Find(Key))
        {
            *Existing = std::move(Value);
            return *Existing;
        }
        Index.emplace(Key, Pairs.Num());
        return Pairs[Pairs.Add(PairType{Key, std::move(Value)})].Value;
    }
    ValueType& Emplace(const KeyType& Key, ValueType Value) { return Add(Key, std::move(Value)); }
    ValueType& FindOrAdd(const KeyType& Key)
    {
        if (ValueType* Existing = Find(Key))
        {
            return *Existing;
        }
        Index.emplace(Key, Pairs.Num());
        return Pairs[Pairs.Add(PairType{Key, ValueType{}})].Value;
    }
    ValueType& operator[](const KeyType& Key) { return FindOrAdd(Key); }

    ValueType* Find(const KeyType& Key)
    {
        const auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }
    const ValueType* Find(const KeyType& Key) const
    {
        const auto It = Index.find(Key);
        return It == Index.end() ? nullptr : &Pairs[It->second].Value;
    }
    ValueType FindRef(const KeyType& Key) const
    {
        const ValueType* Found = Find(Key);
        return Found ? *Found : ValueType{};
    }
    bool Contains(const KeyType& Key) const { return Index.count(Key) != 0; }

    int32 Remove(const KeyType& Key)
    {
        const auto It = Index.find(Key);
        if (It == Index.end())
        {
            return 0;
        }
        const int32 Position = It->second;
        Index.erase(It);
        const int32 LastPosition = Pairs.Num() - 1;
        if (Position != LastPosition)
        {
            Pairs[Position] = std::move(Pairs[LastPosition]);
            Index[Pairs[Position].Key] = Position;
        }
        Pairs.Pop();
        return 1;
    }
    void Empty()
    {
        Pairs.Empty();
        Index.clear();
    }

    void GenerateKeyArray(TArray<KeyType>& OutKeys) const
    {
        OutKeys.Reset();
        for (const PairType& Pair : Pairs)
        {
            OutKeys.Add(Pair.Key);
        }
    }
    void GenerateValueArray(TArray<ValueType>& OutValues) const
    {
        OutValues.Reset();
        for (const PairType& Pair : Pairs)
        {
            OutValues.Add(Pair.Value);
        }
    }

    auto begin() { return Pairs.begin(); }
    auto end() { return Pairs.end(); }
    auto begin() const { return Pairs.begin(); }
    auto end() const { return Pairs.end(); }

private:
    struct FKeyHash
    {
        SIZE_T operator()(const KeyType& Key) const { return GetTypeHash(Key); }
    };
    struct FKeyEqual
    {
        bool operator()(const KeyType& A, const KeyType& B) const { return A == B; }
    };

    TArray<PairType> Pairs;
    std::unordered_map<KeyType, int32, FKeyHash, FKeyEqual> Index;
};
