// TSharedPtr, TSharedRef and TWeakPtr: reference-counted ownership of plain (non-object) data.
//
// The mode picks the counter: NotThreadSafe uses plain integers for data that stays on one thread,
// ThreadSafe uses atomics for data that crosses threads (picture arrays handed to background
// tasks). A controller holds two counts: shared references, and weak references plus one for
// all shared references together. The object is destroyed when the shared count reaches zero and
// the controller freed when the weak count does. MakeShared places object and controller in one
// block (TIntrusiveReferenceController); MakeShareable adopts an object made with new.
#pragma once

#include "CoreTypes.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

// The mode is part of each pointer's type, and the converting constructors accept only a pointer
// of the same mode, so an object stays with the kind of counter it was created with.
enum class ESPMode : uint8
{
    NotThreadSafe = 0,
    // An alias with the same value, so TSharedPtr<T, Fast> and TSharedPtr<T, NotThreadSafe> are
    // one type.
    Fast = NotThreadSafe,
    ThreadSafe = 1
};

namespace SharedPointerInternals
{
// Example of a lifetime: MakeShared gives shared 1, weak 1, and a TWeakPtr raises weak to 2. When
// the last shared reference goes, shared falls to 0, the object is destroyed and weak falls to 1.
// When the TWeakPtr goes, weak falls to 0 and the controller deletes itself.
template <ESPMode Mode>
class FReferenceControllerBase
{
    using CountType = std::conditional_t<Mode == ESPMode::ThreadSafe, std::atomic<int32>, int32>;

public:
    FReferenceControllerBase() = default;
    FReferenceControllerBase(const FReferenceControllerBase&) = delete;
    FReferenceControllerBase& operator=(const FReferenceControllerBase&) = delete;
    // Virtual because ReleaseWeakReference deletes the controller through this base class.
    virtual ~FReferenceControllerBase() = default;

    // Destroys the object; the controller itself lives on while weak references remain.
    virtual void DestroyObject() = 0;

    int32 GetSharedReferenceCount() const { return SharedReferenceCount; }

    // For callers that already hold a shared reference, so the count is at least 1. Starting from
    // a weak reference needs ConditionallyAddSharedReference, as raising 0 to 1 would hand out a
    // destroyed object.
    void AddSharedReference() { ++SharedReferenceCount; }
    // For weak-to-shared promotion: succeeds only while the object is alive.
    bool ConditionallyAddSharedReference()
    {
        if constexpr (Mode == ESPMode::ThreadSafe)
        {
            int32 Count = SharedReferenceCount.load(std::memory_order_relaxed);
            while (Count != 0)
            {
                // A failed exchange writes the current value into Count, so the loop tests for
                // zero again before each retry. If Count was read as 1 and another thread then
                // released the last reference, the exchange fails, Count becomes 0 and the
                // promotion is refused.
                if (SharedReferenceCount.compare_exchange_weak(Count, Count + 1, std::memory_order_acq_rel))
                {
                    return true;
                }
            }
            return false;
        }
        else
        {
            if (SharedReferenceCount == 0)
            {
                return false;
            }
            ++SharedReferenceCount;
            return true;
        }
    }
    void ReleaseSharedReference()
    {
        if (--SharedReferenceCount == 0)
        {
            // The object goes first, while the weak count held for all shared references still
            // keeps the controller allocated. The object may live inside the controller, and its
            // destructor may drop weak pointers to itself, so the reverse order could free memory
            // still in use.
            DestroyObject();
            ReleaseWeakReference();
        }
    }
    void AddWeakReference() { ++WeakReferenceCount; }
    void ReleaseWeakReference()
    {
        if (--WeakReferenceCount == 0)
        {
            delete this;
        }
    }

private:
    // Starts at 1 for the pointer about to be created, which must therefore adopt the controller
    // without adding a reference.
    CountType SharedReferenceCount{1};
    // This 1 stands for all shared references together and is given back once, by the release that
    // brings the shared count to zero.
    CountType WeakReferenceCount{1};
};

// Object and counts in one allocation.
template <typename ObjectType, ESPMode Mode>
class TIntrusiveReferenceController final : public FReferenceControllerBase<Mode>
{
public:
    template <typename... ArgTypes>
    explicit TIntrusiveReferenceController(ArgTypes&&... Args)
    {
        ::new (static_cast<void*>(Storage)) ObjectType(std::forward<ArgTypes>(Args)...);
    }
    // The object is created by placement new in a byte array, so std::launder is needed to get a
    // valid pointer to it from the array's address.
    ObjectType* GetObjectPtr() { return std::launder(reinterpret_cast<ObjectType*>(Storage)); }
    void DestroyObject() override { GetObjectPtr()->~ObjectType(); }

private:
    // Raw bytes rather than an ObjectType member, so the object's lifetime can end in
    // DestroyObject while the controller remains for weak references.
    alignas(ObjectType) unsigned char Storage[sizeof(ObjectType)];
};

// An object allocated elsewhere with new; the controller deletes it.
template <typename ObjectType, ESPMode Mode>
class TReferenceControllerWithDeleter final : public FReferenceControllerBase<Mode>
{
public:
    explicit TReferenceControllerWithDeleter(ObjectType* InObject) : Object(InObject) {}
    // Deletes through the type the object was adopted as. A TSharedPtr<Base> made from a Derived*
    // thus still runs Derived's destructor, even where Base's is not virtual.
    void DestroyObject() override { delete Object; }

private:
    ObjectType* Object;
};

// Picks the TSharedPtr constructor that uses static_cast, which allows the base-to-derived step
// the implicit conversions refuse.
struct FStaticCastTag {};
} // namespace SharedPointerInternals

// The three classes name each other, so they are declared first. The default mode is given here
// and may not be repeated in the definitions below.
template <typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedRef;
template <typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TSharedPtr;
template <typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
class TWeakPtr;

// Object and Controller are either both set or both null, and each non-null pointer owns one
// shared count. Adopt a raw pointer once only: a second TSharedPtr made from the same raw pointer
// would get its own controller, and the object would be deleted twice.
template <typename ObjectType, ESPMode Mode>
class TSharedPtr
{
    using ControllerType = SharedPointerInternals::FReferenceControllerBase<Mode>;

public:
    TSharedPtr() = default;
    TSharedPtr(std::nullptr_t) {}
    // Takes ownership of an object made with new.
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    explicit TSharedPtr(Other* InObject)
        : Object(InObject),
          Controller(InObject ? new SharedPointerInternals::TReferenceControllerWithDeleter<Other, Mode>(InObject)
                              : nullptr)
    {
    }
    // Written out because a constructor template is never used as the copy constructor, so the
    // converting one below would not cover this case.
    TSharedPtr(const TSharedPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddRef(); }
    // Takes over the count Other held. Clearing Other keeps its destructor from releasing it, and
    // no counter is touched.
    TSharedPtr(TSharedPtr&& Other) noexcept : Object(Other.Object), Controller(Other.Controller)
    {
        Other.Object = nullptr;
        Other.Controller = nullptr;
    }
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    TSharedPtr(const TSharedPtr<Other, Mode>& InOther) : Object(InOther.Object), Controller(InOther.Controller)
    {
        AddRef();
    }
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    TSharedPtr(const TSharedRef<Other, Mode>& InOther) : Object(InOther.Object), Controller(InOther.Controller)
    {
        AddRef();
    }
    template <typename Other>
    TSharedPtr(const TSharedPtr<Other, Mode>& InOther, SharedPointerInternals::FStaticCastTag)
        : Object(static_cast<ObjectType*>(InOther.Object)), Controller(InOther.Controller)
    {
        AddRef();
    }
    ~TSharedPtr() { Release(); }

    TSharedPtr& operator=(const TSharedPtr& Other)
    {
        // The copy adds its reference before the old one is dropped, so self-assignment cannot
        // destroy the object. After the swap, Copy's destructor releases what this pointer held
        // before.
        TSharedPtr Copy(Other);
        Swap(Copy);
        return *this;
    }
    TSharedPtr& operator=(TSharedPtr&& Other) noexcept
    {
        TSharedPtr Moved(std::move(Other));
        Swap(Moved);
        return *this;
    }
    TSharedPtr& operator=(std::nullptr_t)
    {
        Reset();
        return *this;
    }

    ObjectType* Get() const { return Object; }
    bool IsValid() const { return Object != nullptr; }
    explicit operator bool() const { return Object != nullptr; }
    ObjectType* operator->() const
    {
        check(IsValid());
        return Object;
    }
    ObjectType& operator*() const
    {
        check(IsValid());
        return *Object;
    }
    // An empty pointer reports 0, so IsUnique is false for it. Weak references are not counted,
    // and in ThreadSafe mode other threads may change the count right after it is read.
    int32 GetSharedReferenceCount() const { return Controller ? Controller->GetSharedReferenceCount() : 0; }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }
    void Reset()
    {
        // After the swap this pointer is already null when Empty's destructor releases the old
        // reference, so an object destructor that reaches back here sees an empty pointer.
        TSharedPtr Empty;
        Swap(Empty);
    }
    TSharedRef<ObjectType, Mode> ToSharedRef() const
    {
        check(IsValid());
        // Passing true gives the new reference a count of its own, as this pointer keeps the one
        // it has.
        return TSharedRef<ObjectType, Mode>(Object, Controller, true);
    }

    // Compares object addresses, not controllers.
    friend bool operator==(const TSharedPtr& A, const TSharedPtr& B) { return A.Object == B.Object; }
    friend bool operator!=(const TSharedPtr& A, const TSharedPtr& B) { return A.Object != B.Object; }
    friend bool operator==(const TSharedPtr& A, std::nullptr_t) { return A.Object == nullptr; }
    friend bool operator!=(const TSharedPtr& A, std::nullptr_t) { return A.Object != nullptr; }

private:
    // Each instantiation is a separate class, so TSharedPtr<Base> needs friendship to read the
    // private fields of TSharedPtr<Derived>.
    template <typename, ESPMode>
    friend class TSharedPtr;
    template <typename, ESPMode>
    friend class TSharedRef;
    template <typename, ESPMode>
    friend class TWeakPtr;

    // Adopts a reference already counted for this pointer.
    TSharedPtr(ObjectType* InObject, ControllerType* InController) : Object(InObject), Controller(InController) {}

    void AddRef()
    {
        if (Controller)
        {
            Controller->AddSharedReference();
        }
    }
    void Release()
    {
        if (Controller)
        {
            Controller->ReleaseSharedReference();
        }
    }
    void Swap(TSharedPtr& Other) noexcept
    {
        std::swap(Object, Other.Object);
        std::swap(Controller, Other.Controller);
    }

    ObjectType* Object = nullptr;
    // Conversions and casts pass this on unchanged, so pointers of different object types share
    // one pair of counts.
    ControllerType* Controller = nullptr;
};

// A shared pointer that always points at an object.
template <typename ObjectType, ESPMode Mode>
class TSharedRef
{
    using ControllerType = SharedPointerInternals::FReferenceControllerBase<Mode>;

public:
    // No null test is needed, since every constructor receives a live controller. As no move
    // constructor is declared, moving a TSharedRef copies it, and the source still points at its
    // object.
    TSharedRef(const TSharedRef& Other) : Object(Other.Object), Controller(Other.Controller)
    {
        Controller->AddSharedReference();
    }
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    TSharedRef(const TSharedRef<Other, Mode>& InOther) : Object(InOther.Object), Controller(InOther.Controller)
    {
        Controller->AddSharedReference();
    }
    ~TSharedRef() { Controller->ReleaseSharedReference(); }
    TSharedRef& operator=(const TSharedRef& Other)
    {
        TSharedRef Copy(Other);
        std::swap(Object, Copy.Object);
        std::swap(Controller, Copy.Controller);
        return *this;
    }

    ObjectType* operator->() const { return Object; }
    ObjectType& operator*() const { return *Object; }
    ObjectType& Get() const { return *Object; }
    int32 GetSharedReferenceCount() const { return Controller->GetSharedReferenceCount(); }
    bool IsUnique() const { return GetSharedReferenceCount() == 1; }
    TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }

    friend bool operator==(const TSharedRef& A, const TSharedRef& B) { return A.Object == B.Object; }
    friend bool operator!=(const TSharedRef& A, const TSharedRef& B) { return A.Object != B.Object; }

private:
    template <typename, ESPMode>
    friend class TSharedPtr;
    template <typename, ESPMode>
    friend class TSharedRef;
    template <typename, ESPMode>
    friend class TWeakPtr;
    template <typename T, ESPMode M, typename... ArgTypes>
    friend TSharedRef<T, M> MakeShared(ArgTypes&&... Args);

    // bAddReference false adopts a reference already counted for this pointer.
    TSharedRef(ObjectType* InObject, ControllerType* InController, bool bAddReference)
        : Object(InObject), Controller(InController)
    {
        if (bAddReference)
        {
            Controller->AddSharedReference();
        }
    }

    ObjectType* Object;
    ControllerType* Controller;
};

// Keeps the controller allocated but not the object. Reach the object through Pin, which holds it
// alive for as long as the returned pointer exists.
template <typename ObjectType, ESPMode Mode>
class TWeakPtr
{
    using ControllerType = SharedPointerInternals::FReferenceControllerBase<Mode>;

public:
    TWeakPtr() = default;
    TWeakPtr(std::nullptr_t) {}
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    TWeakPtr(const TSharedPtr<Other, Mode>& Shared) : Object(Shared.Object), Controller(Shared.Controller)
    {
        AddWeak();
    }
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other*, ObjectType*>>>
    TWeakPtr(const TSharedRef<Other, Mode>& Shared) : Object(Shared.Object), Controller(Shared.Controller)
    {
        AddWeak();
    }
    TWeakPtr(const TWeakPtr& Other) : Object(Other.Object), Controller(Other.Controller) { AddWeak(); }
    TWeakPtr(TWeakPtr&& Other) noexcept : Object(Other.Object), Controller(Other.Controller)
    {
        Other.Object = nullptr;
        Other.Controller = nullptr;
    }
    ~TWeakPtr()
    {
        if (Controller)
        {
            Controller->ReleaseWeakReference();
        }
    }
    // Taking Other by value serves copy and move assignment alike. The swap leaves the old
    // controller in Other, whose destructor gives up the old weak reference.
    TWeakPtr& operator=(TWeakPtr Other) noexcept
    {
        std::swap(Object, Other.Object);
        std::swap(Controller, Other.Controller);
        return *this;
    }

    // A shared pointer to the object while it lives, else null.
    TSharedPtr<ObjectType, Mode> Pin() const
    {
        if (Controller && Controller->ConditionallyAddSharedReference())
        {
            // The promotion has already added the reference, so the adopting constructor is used.
            // One that added its own would leave the count one too high and the object would never
            // be destroyed.
            return TSharedPtr<ObjectType, Mode>(Object, Controller);
        }
        return TSharedPtr<ObjectType, Mode>();
    }
    // Answers only for this moment where other threads share the object. Code that goes on to use
    // it should call Pin and test the result.
    bool IsValid() const { return Controller && Controller->GetSharedReferenceCount() > 0; }
    void Reset() { *this = TWeakPtr(); }

private:
    void AddWeak()
    {
        if (Controller)
        {
            Controller->AddWeakReference();
        }
    }

    // Not cleared when the object is destroyed, so it may dangle and must not be read without a
    // successful promotion.
    ObjectType* Object = nullptr;
    ControllerType* Controller = nullptr;
};

template <typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe, typename... ArgTypes>
TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
    auto* Controller = new SharedPointerInternals::TIntrusiveReferenceController<ObjectType, Mode>(
        std::forward<ArgTypes>(Args)...);
    // False adopts the 1 the controller starts with. Adding another would make the count 2 for a
    // single reference.
    return TSharedRef<ObjectType, Mode>(Controller->GetObjectPtr(), Controller, false);
}

// Adopts an object made with new. Use MakeShared where the object can be made in place.
template <typename ObjectType, ESPMode Mode = ESPMode::NotThreadSafe>
TSharedPtr<ObjectType, Mode> MakeShareable(ObjectType* Object)
{
    return TSharedPtr<ObjectType, Mode>(Object);
}

// From and Mode are deduced, so callers name only To. The cast has no run-time check, so the
// object must really be a To; the result shares ownership with Pointer.
template <typename To, typename From, ESPMode Mode>
TSharedPtr<To, Mode> StaticCastSharedPtr(const TSharedPtr<From, Mode>& Pointer)
{
    return TSharedPtr<To, Mode>(Pointer, SharedPointerInternals::FStaticCastTag{});
}
