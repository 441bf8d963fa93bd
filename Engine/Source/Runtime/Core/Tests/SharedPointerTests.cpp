/*
 * Checks the reference counting of shared and weak pointers: how many blocks are allocated, when
 * the object is destroyed, and whether the counts hold up across threads. The global operator new
 * is replaced so that allocations can be counted inside a scope. FTracked reports each destruction
 * through a counter owned by the test, which must therefore outlive every pointer to the object.
 */
#include "Templates/SharedPointer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

// Counts global allocations made by the calling thread while counting is on, so a test can see
// how many blocks MakeShared asks for.
namespace
{
// Being per thread, the flag and the count need no locking, and allocations on other threads do
// not disturb a measurement.
thread_local bool bCountAllocations = false;
thread_local int32 AllocationCount = 0;

// Counts from construction to the end of the scope. Scopes must not be nested on one thread,
// because an inner one resets the count and switches counting off when it ends.
struct FAllocationCounter
{
    FAllocationCounter()
    {
        AllocationCount = 0;
        bCountAllocations = true;
    }
    ~FAllocationCounter() { bCountAllocations = false; }
    int32 Count() const { return AllocationCount; }
};
} // namespace

// This replaces the allocator for the whole program, so it must do its work through malloc and not
// allocate with new itself. A size of zero is raised to one because malloc(0) may return null,
// whereas new must return a usable pointer.
void* operator new(std::size_t Size)
{
    if (bCountAllocations)
    {
        ++AllocationCount;
    }
    if (void* Block = std::malloc(Size ? Size : 1))
    {
        return Block;
    }
    throw std::bad_alloc();
}

// Blocks come from malloc, so both forms of delete have to hand them to free.
void operator delete(void* Block) noexcept
{
    std::free(Block);
}

void operator delete(void* Block, std::size_t) noexcept
{
    std::free(Block);
}

namespace
{
struct FTracked
{
    explicit FTracked(int32* InDestroyed, int32 InValue = 0) : Destroyed(InDestroyed), Value(InValue) {}
    // Counts rather than sets a flag, so a double destruction shows up as 2.
    ~FTracked() { ++*Destroyed; }
    int32* Destroyed;
    int32 Value;
};

struct FBase
{
    virtual ~FBase() = default;
    int32 BaseValue = 7;
};

struct FDerived : FBase
{
    int32 DerivedValue = 9;
};
} // namespace

TEST(SharedPointer, MakeSharedUsesOneAllocationAndMakeShareableTwo)
{
    int32 Destroyed = 0;
    {
        const FAllocationCounter Counter;
        TSharedRef<FTracked> Shared = MakeShared<FTracked>(&Destroyed, 5);
        // The object and its reference counts share one block.
        EXPECT_EQ(Counter.Count(), 1);
        EXPECT_EQ(Shared->Value, 5);
    }
    {
        const FAllocationCounter Counter;
        TSharedPtr<FTracked> Adopted = MakeShareable(new FTracked(&Destroyed));
        // One allocation is the object made by new, the other is the controller that holds its
        // counts.
        EXPECT_EQ(Counter.Count(), 2);
    }
    EXPECT_EQ(Destroyed, 2);
}

TEST(SharedPointer, CountsFollowCopiesAndResets)
{
    int32 Destroyed = 0;
    TSharedPtr<FTracked> First = MakeShared<FTracked>(&Destroyed);
    EXPECT_TRUE(First.IsUnique());
    TSharedPtr<FTracked> Second = First;
    TSharedRef<FTracked> Third = Second.ToSharedRef();
    EXPECT_EQ(First.GetSharedReferenceCount(), 3);
    Second.Reset();
    EXPECT_EQ(First.GetSharedReferenceCount(), 2);
    // A move hands over the reference without changing the count: Moved and Third make two, and
    // First is left empty.
    TSharedPtr<FTracked> Moved = std::move(First);
    EXPECT_FALSE(First.IsValid());
    EXPECT_EQ(Moved.GetSharedReferenceCount(), 2);
    // Third still owns the object, so nothing is destroyed yet.
    Moved = nullptr;
    EXPECT_EQ(Destroyed, 0);
    EXPECT_TRUE(Third.IsUnique());
}

TEST(SharedPointer, WeakPinFailsOnceTheObjectIsGone)
{
    int32 Destroyed = 0;
    TWeakPtr<FTracked> Weak;
    {
        TSharedPtr<FTracked> Shared = MakeShared<FTracked>(&Destroyed, 3);
        Weak = Shared;
        // A successful pin is a real owner, which brings the count to 2 and keeps the object alive
        // while it is used.
        TSharedPtr<FTracked> Pinned = Weak.Pin();
        ASSERT_TRUE(Pinned.IsValid());
        EXPECT_EQ(Pinned->Value, 3);
        EXPECT_EQ(Shared.GetSharedReferenceCount(), 2);
    }
    EXPECT_EQ(Destroyed, 1);
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(SharedPointer, DestructorRunsWhenLastSharedGoesWhileWeakKeepsController)
{
    int32 Destroyed = 0;
    // MakeShareable keeps the object in a separate block, so the object can be freed while the
    // controller stays for the weak pointers.
    TSharedPtr<FTracked> Shared = MakeShareable(new FTracked(&Destroyed));
    TWeakPtr<FTracked> Weak(Shared);
    TWeakPtr<FTracked> WeakCopy = Weak;
    Shared.Reset();
    EXPECT_EQ(Destroyed, 1);
    // The controller is still alive for the weak pointers; reading it must be safe (ASan checks).
    EXPECT_FALSE(WeakCopy.IsValid());
    // One weak pointer lets go while the other still needs the controller, so this release must
    // not free it.
    Weak.Reset();
    EXPECT_FALSE(WeakCopy.Pin().IsValid());
}

TEST(SharedPointer, ConvertsToBaseAndCastsBack)
{
    TSharedRef<FDerived> Derived = MakeShared<FDerived>();
    TSharedPtr<FBase> Base = Derived;
    EXPECT_EQ(Base->BaseValue, 7);
    TSharedPtr<FDerived> Back = StaticCastSharedPtr<FDerived>(Base);
    EXPECT_EQ(Back->DerivedValue, 9);
    // Derived, Base and Back share one controller even though their pointer types differ.
    EXPECT_EQ(Derived.GetSharedReferenceCount(), 3);
}

TEST(SharedPointer, ThreadSafeModeSurvivesConcurrentCopies)
{
    int32 Destroyed = 0;
    TSharedPtr<FTracked, ESPMode::ThreadSafe> Shared = MakeShared<FTracked, ESPMode::ThreadSafe>(&Destroyed, 1);
    TWeakPtr<FTracked, ESPMode::ThreadSafe> Weak = Shared;
    std::atomic<int32> Pins{0};
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < 6; ++ThreadIndex)
    {
        // Each thread captures its own shared copy, so the strong count cannot reach zero while it
        // runs and every pin must succeed. That makes 6 * 20000 = 120000 the exact total.
        Threads.emplace_back(
            [Shared, Weak, &Pins]
            {
                for (int32 Index = 0; Index < 20000; ++Index)
                {
                    TSharedPtr<FTracked, ESPMode::ThreadSafe> Copy = Shared;
                    TSharedPtr<FTracked, ESPMode::ThreadSafe> Pinned = Weak.Pin();
                    Pins += Pinned.IsValid() ? 1 : 0;
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    EXPECT_EQ(Pins.load(), 6 * 20000);
    // The captured copies are gone once the threads have been joined; a lost or doubled count
    // update would leave a value other than 1.
    EXPECT_TRUE(Shared.IsUnique());
    Shared.Reset();
    EXPECT_EQ(Destroyed, 1);
    EXPECT_FALSE(Weak.Pin().IsValid());
}

TEST(SharedPointer, LastReleaseRacingOnThreadsDestroysOnce)
{
    // The race depends on timing, so it is repeated many times to hit different interleavings.
    for (int32 Round = 0; Round < 200; ++Round)
    {
        int32 Destroyed = 0;
        TSharedPtr<FTracked, ESPMode::ThreadSafe> Shared = MakeShared<FTracked, ESPMode::ThreadSafe>(&Destroyed);
        std::vector<std::thread> Threads;
        for (int32 ThreadIndex = 0; ThreadIndex < 4; ++ThreadIndex)
        {
            // The lambda is mutable because captured copies are otherwise const and could not be
            // reset.
            Threads.emplace_back([Copy = Shared]() mutable { Copy.Reset(); });
        }
        // The test's own reference joins the race as the fifth owner, so any of the five may turn
        // out to be the last.
        Shared.Reset();
        for (std::thread& Thread : Threads)
        {
            Thread.join();
        }
        // Read only after every join, since the destruction may have happened on any of the
        // threads.
        ASSERT_EQ(Destroyed, 1);
    }
}
