// TArray: the engine's contiguous, growable array.
//
// Elements live in one block, as in std::vector, which does the storage work. The allocator
// default-initialises instead of value-initialising, so growing an array of plain pixels or
// bytes (SetNumUninitialized, AddUninitialized) leaves the new memory untouched: picture buffers
// are filled by a copy right after they are sized, and clearing them first would double the cost.
#pragma once

#include "CoreTypes.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

// Takes its memory handling from std::allocator and replaces only how elements are constructed.
template <typename T>
struct TDefaultInitAllocator : std::allocator<T>
{
    // Containers rebind their allocator. A rebind inherited from std::allocator would name
    // std::allocator<U> and lose the construct functions below.
    template <typename U>
    struct rebind
    {
        using other = TDefaultInitAllocator<U>;
    };

    // Has to be spelled out, since the converting constructor below suppresses the implicit one.
    // That constructor copies nothing because the allocator has no state.
    TDefaultInitAllocator() = default;
    template <typename U>
    TDefaultInitAllocator(const TDefaultInitAllocator<U>&) noexcept
    {
    }

    // Called by vector::resize(n) for new elements: default-initialise, which for trivial types
    // writes nothing.
    template <typename U>
    void construct(U* Where) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(Where)) U;
    }
    // Handles construction from arguments. With none, the overload above is the more specialised
    // template and is chosen.
    template <typename U, typename... ArgTypes>
    void construct(U* Where, ArgTypes&&... Args)
    {
        ::new (static_cast<void*>(Where)) U(std::forward<ArgTypes>(Args)...);
    }
};

// Counts and indices are int32 outside and SIZE_T inside the vector. Anything that grows the array
// past Max() moves the elements, which invalidates pointers, references and iterators into it.
template <typename ElementType>
class TArray
{
    using StorageType = std::vector<ElementType, TDefaultInitAllocator<ElementType>>;

public:
    using ElementT = ElementType;
    using SizeType = int32;

    TArray() = default;
    TArray(std::initializer_list<ElementType> Init) : Storage(Init.begin(), Init.end()) {}
    // Copies Count elements; Ptr may be null only when Count is 0.
    TArray(const ElementType* Ptr, int32 Count) : Storage(Ptr, Ptr + Count) {}
    template <typename OtherElementType>
    explicit TArray(const TArray<OtherElementType>& Other) : Storage(Other.begin(), Other.end())
    {
    }

    // Size and access.
    int32 Num() const { return static_cast<int32>(Storage.size()); }
    int32 Max() const { return static_cast<int32>(Storage.capacity()); }
    bool IsEmpty() const { return Storage.empty(); }
    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
    static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
    // Bytes of the block including unused capacity, but not memory that the elements own
    // themselves.
    SIZE_T GetAllocatedSize() const { return Storage.capacity() * sizeof(ElementType); }

    ElementType* GetData() { return Storage.data(); }
    const ElementType* GetData() const { return Storage.data(); }

    ElementType& operator[](int32 Index)
    {
        // Tested while the index is still signed; the cast below would turn -1 into a huge
        // position.
        check(IsValidIndex(Index));
        return Storage[static_cast<SIZE_T>(Index)];
    }
    const ElementType& operator[](int32 Index) const
    {
        check(IsValidIndex(Index));
        return Storage[static_cast<SIZE_T>(Index)];
    }
    // Counts back from the end: with five elements Last(1) is index 3. On an empty array the index
    // becomes -1 and fails the check.
    ElementType& Last(int32 IndexFromEnd = 0) { return (*this)[Num() - 1 - IndexFromEnd]; }
    const ElementType& Last(int32 IndexFromEnd = 0) const { return (*this)[Num() - 1 - IndexFromEnd]; }
    ElementType& Top() { return Last(); }

    // Growing and shrinking.
    int32 Add(const ElementType& Item)
    {
        Storage.push_back(Item);
        return Num() - 1;
    }
    int32 Add(ElementType&& Item)
    {
        Storage.push_back(std::move(Item));
        return Num() - 1;
    }
    template <typename... ArgTypes>
    int32 Emplace(ArgTypes&&... Args)
    {
        Storage.emplace_back(std::forward<ArgTypes>(Args)...);
        return Num() - 1;
    }
    // The reference holds only until the array next reallocates or the element is moved or
    // removed.
    template <typename... ArgTypes>
    ElementType& Emplace_GetRef(ArgTypes&&... Args)
    {
        return Storage.emplace_back(std::forward<ArgTypes>(Args)...);
    }
    // Searches linearly and returns the index of an equal element if there is one, so the cost
    // grows with the array.
    int32 AddUnique(const ElementType& Item)
    {
        const int32 Existing = Find(Item);
        return Existing != INDEX_NONE ? Existing : Add(Item);
    }
    // Returns the index of the first new element: with Num() at 4, adding 3 returns 4 and leaves
    // 7. A negative Count adds nothing.
    int32 AddUninitialized(int32 Count = 1)
    {
        const int32 First = Num();
        Storage.resize(Storage.size() + static_cast<SIZE_T>(std::max(Count, 0)));
        return First;
    }
    int32 AddZeroed(int32 Count = 1)
    {
        static_assert(std::is_trivially_copyable_v<ElementType>, "AddZeroed needs plain data");
        const int32 First = AddUninitialized(Count);
        // A negative Count would become a huge byte count once multiplied by sizeof.
        if (Count > 0)
        {
            std::memset(static_cast<void*>(GetData() + First), 0, sizeof(ElementType) * Count);
        }
        return First;
    }
    // Class types run their default constructor. Plain data is left unset, as emplace_back()
    // without arguments goes through the allocator's default-initialising construct.
    int32 AddDefaulted(int32 Count = 1)
    {
        const int32 First = Num();
        for (int32 i = 0; i < Count; ++i)
        {
            Storage.emplace_back();
        }
        return First;
    }
    // Index may equal Num(), which appends. Elements from Index on shift up by one.
    void Insert(const ElementType& Item, int32 Index)
    {
        check(Index >= 0 && Index <= Num());
        Storage.insert(Storage.begin() + Index, Item);
    }
    // Other has to be a different array, since vector::insert does not take a range of its own
    // elements.
    void Append(const TArray& Other) { Storage.insert(Storage.end(), Other.begin(), Other.end()); }
    void Append(const ElementType* Ptr, int32 Count)
    {
        if (Count > 0)
        {
            Storage.insert(Storage.end(), Ptr, Ptr + Count);
        }
    }
    TArray& operator+=(const TArray& Other)
    {
        Append(Other);
        return *this;
    }

    // Sets the element count; new elements are default-initialised (untouched for plain data).
    void SetNumUninitialized(int32 NewNum) { Storage.resize(static_cast<SIZE_T>(std::max(NewNum, 0))); }
    // New elements get a definite value, unlike with SetNumUninitialized. Shrinking keeps the
    // capacity, and a negative NewNum counts as 0.
    void SetNum(int32 NewNum)
    {
        const SIZE_T Count = static_cast<SIZE_T>(std::max(NewNum, 0));
        if constexpr (std::is_trivially_default_constructible_v<ElementType>)
        {
            // A fill value is passed because a plain resize would leave trivial types untouched
            // under this allocator.
            Storage.resize(Count, ElementType{});
        }
        else
        {
            Storage.resize(Count);
        }
    }
    // Clears only the added tail: going from 2 to 5 zeroes three elements from index 2. As it
    // writes raw bytes, it is meant for plain data.
    void SetNumZeroed(int32 NewNum)
    {
        const int32 OldNum = Num();
        SetNumUninitialized(NewNum);
        if (NewNum > OldNum)
        {
            std::memset(static_cast<void*>(GetData() + OldNum), 0, sizeof(ElementType) * (NewNum - OldNum));
        }
    }
    // Replaces the whole content with Count copies of Value.
    void Init(const ElementType& Value, int32 Count) { Storage.assign(static_cast<SIZE_T>(std::max(Count, 0)), Value); }
    void Reserve(int32 Count) { Storage.reserve(static_cast<SIZE_T>(std::max(Count, 0))); }
    void Empty(int32 Slack = 0)
    {
        // Swapping with a fresh vector gives the old block back, which clear() would not do. Reset
        // below keeps the block for refilling.
        StorageType().swap(Storage);
        Reserve(Slack);
    }
    void Reset() { Storage.clear(); }
    void Shrink() { Storage.shrink_to_fit(); }

    // The array must not be empty. The last element is moved out before its slot is destroyed, and
    // the capacity stays.
    ElementType Pop()
    {
        ElementType Result = std::move(Storage.back());
        Storage.pop_back();
        return Result;
    }
    // Keeps the order of the rest by moving later elements down, so the cost grows with the number
    // behind the gap.
    void RemoveAt(int32 Index, int32 Count = 1)
    {
        check(Index >= 0 && Count >= 0 && Index + Count <= Num());
        Storage.erase(Storage.begin() + Index, Storage.begin() + Index + Count);
    }
    // Avoids that shifting by putting the last element into the gap, so order is lost: removing
    // index 1 from A B C D leaves A D C.
    void RemoveAtSwap(int32 Index)
    {
        check(IsValidIndex(Index));
        std::swap(Storage[Index], Storage.back());
        Storage.pop_back();
    }
    // Removes every equal element in one pass, keeps the order of the others and returns how many
    // went. RemoveSingle takes out just the first.
    int32 Remove(const ElementType& Item)
    {
        const auto OldSize = Storage.size();
        Storage.erase(std::remove(Storage.begin(), Storage.end(), Item), Storage.end());
        return static_cast<int32>(OldSize - Storage.size());
    }
    int32 RemoveSingle(const ElementType& Item)
    {
        const int32 Index = Find(Item);
        if (Index == INDEX_NONE)
        {
            return 0;
        }
        RemoveAt(Index);
        return 1;
    }
    template <typename PredicateType>
    int32 RemoveAll(PredicateType Predicate)
    {
        const auto OldSize = Storage.size();
        Storage.erase(std::remove_if(Storage.begin(), Storage.end(), Predicate), Storage.end());
        return static_cast<int32>(OldSize - Storage.size());
    }

    // Search.
    int32 Find(const ElementType& Item) const
    {
        const auto It = std::find(Storage.begin(), Storage.end(), Item);
        return It == Storage.end() ? INDEX_NONE : static_cast<int32>(It - Storage.begin());
    }
    bool Find(const ElementType& Item, int32& OutIndex) const
    {
        // Sets OutIndex to INDEX_NONE when nothing matches, so its earlier value is lost either
        // way.
        OutIndex = Find(Item);
        return OutIndex != INDEX_NONE;
    }
    bool Contains(const ElementType& Item) const { return Find(Item) != INDEX_NONE; }
    template <typename PredicateType>
    int32 IndexOfByPredicate(PredicateType Predicate) const
    {
        const auto It = std::find_if(Storage.begin(), Storage.end(), Predicate);
        return It == Storage.end() ? INDEX_NONE : static_cast<int32>(It - Storage.begin());
    }
    // Gives the first match, or null. The pointer goes straight into the storage, so adding or
    // removing elements can invalidate it.
    template <typename PredicateType>
    const ElementType* FindByPredicate(PredicateType Predicate) const
    {
        const int32 Index = IndexOfByPredicate(Predicate);
        return Index == INDEX_NONE ? nullptr : &Storage[Index];
    }
    template <typename PredicateType>
    ElementType* FindByPredicate(PredicateType Predicate)
    {
        const int32 Index = IndexOfByPredicate(Predicate);
        return Index == INDEX_NONE ? nullptr : &Storage[Index];
    }
    template <typename PredicateType>
    bool ContainsByPredicate(PredicateType Predicate) const
    {
        return IndexOfByPredicate(Predicate) != INDEX_NONE;
    }

    void Sort() { std::sort(Storage.begin(), Storage.end()); }
    // Predicate(A, B) says whether A goes before B and has to be false for equal elements. Their
    // order among themselves is not kept; StableSort keeps it.
    template <typename PredicateType>
    void Sort(PredicateType Predicate)
    {
        std::sort(Storage.begin(), Storage.end(), Predicate);
    }
    template <typename PredicateType>
    void StableSort(PredicateType Predicate)
    {
        std::stable_sort(Storage.begin(), Storage.end(), Predicate);
    }

    bool operator==(const TArray& Other) const { return Storage == Other.Storage; }
    bool operator!=(const TArray& Other) const { return Storage != Other.Storage; }

    // These are the vector's own iterators, so an array must not grow or shrink inside a range-for
    // over it.
    auto begin() { return Storage.begin(); }
    auto end() { return Storage.end(); }
    auto begin() const { return Storage.begin(); }
    auto end() const { return Storage.end(); }

private:
    StorageType Storage;
};
