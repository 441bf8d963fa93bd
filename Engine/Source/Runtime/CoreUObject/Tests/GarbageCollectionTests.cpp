// What keeps an object alive through CollectGarbage, and how the unreached ones go.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Drives the collector with nodes that can be referred to in several ways: a reflected pointer, a
// pointer inside a reflected record, an array reported by hand, an outer, and a raw pointer the
// collector cannot see. Nodes write their BeginDestroy and destructor calls to one log shared by
// all tests, so a test can check both survival and the order of destruction. The fixture empties
// that log before a test and collects after it, so a test that roots a node must unroot it, or the
// node stays alive into later tests.
USTRUCT()
struct FGcTestSlot
{
    GENERATED_STRUCT_BODY(FGcTestSlot)

    UObject* Held = nullptr;
    int32 Count = 0;
};

IMPLEMENT_STRUCT(FGcTestSlot)
{
    // Reflecting the member is what lets the collector follow the pointer through a record held by
    // value.
    REFLECT_PROPERTY(Held, CPF_None);
    REFLECT_PROPERTY(Count, CPF_None);
}

UCLASS()
class UGcTestNode : public UObject
{
    GENERATED_BODY(UGcTestNode, UObject)

public:
    // The UObject part is still whole while this body runs, so the name can still be read.
    ~UGcTestNode() override { Log().Add(FString(TEXT("~")) + GetName()); }
    void BeginDestroy() override { Log().Add(FString(TEXT("BeginDestroy ")) + GetName()); }
    // Extra is not reflected, so this report is the only thing that keeps its elements alive.
    void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObjects(Extra); }

    static TArray<FString>& Log()
    {
        static TArray<FString> Events;
        return Events;
    }

    UGcTestNode* Next;
    FGcTestSlot Slot;
    // Not reflected and not reported: invisible to the collector.
    UObject* Hidden;
    TArray<UObject*> Extra;
};

IMPLEMENT_CLASS(UGcTestNode, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Next, CPF_None);
    REFLECT_PROPERTY(Slot, CPF_None);
}

namespace
{
UGcTestNode* MakeNode(const TCHAR* Name)
{
    // A null outer places the node in the transient package, and a null class means UGcTestNode
    // itself.
    return NewObject<UGcTestNode>(nullptr, nullptr, Name);
}

class GarbageCollection : public ::testing::Test
{
protected:
    void SetUp() override { UGcTestNode::Log().Empty(); }
    void TearDown() override { CollectGarbage(); }
};
} // namespace

TEST_F(GarbageCollection, FreesAnObjectNothingRefersTo)
{
    TWeakObjectPtr<UGcTestNode> Weak = MakeNode(TEXT("Loose"));
    ASSERT_TRUE(Weak.IsValid());
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_EQ(Weak.Get(), nullptr);
    const TArray<FString> Expected = {TEXT("BeginDestroy Loose"), TEXT("~Loose")};
    EXPECT_EQ(UGcTestNode::Log(), Expected);
    // The class default object is left out by default, so an empty result means no ordinary node
    // remains.
    EXPECT_TRUE(GetObjectsOfClass(UGcTestNode::StaticClass()).IsEmpty());
}

TEST_F(GarbageCollection, KeepsWhatTheRootSetAndReachableObjectsReferTo)
{
    UGcTestNode* Root = MakeNode(TEXT("Root"));
    Root->AddToRoot();
    Root->Next = MakeNode(TEXT("ByProperty"));
    Root->Slot.Held = MakeNode(TEXT("ByRecordMember"));
    Root->Extra.Add(MakeNode(TEXT("ByAddReferencedObjects")));
    // Nothing but the child refers to this outer, so finding it after the collection shows that a
    // reached object keeps its outer alive.
    UGcTestNode* Child = NewObject<UGcTestNode>(MakeNode(TEXT("OuterOfReached")), nullptr, TEXT("Subobject"));
    Root->Next->Next = Child;
    TWeakObjectPtr<UGcTestNode> Hidden = MakeNode(TEXT("Hidden"));
    // The weak pointer does not count as a reference and the raw member is unreported, so the node
    // goes even though a rooted object points at it.
    Root->Hidden = Hidden.Get();

    CollectGarbage();

    for (const TCHAR* Name : {TEXT("Root"), TEXT("ByProperty"), TEXT("ByRecordMember"), TEXT("ByAddReferencedObjects"),
                              TEXT("OuterOfReached"), TEXT("OuterOfReached.Subobject")})
    {
        // Looked up by name instead of by saved pointer, so a node that was wrongly freed gives
        // null rather than a dangling read. The subobject's name is its path below the package.
        EXPECT_NE(StaticFindObject(UGcTestNode::StaticClass(), GetTransientPackage(), Name), nullptr) << *FString(Name);
    }
    EXPECT_FALSE(Hidden.IsValid());
    EXPECT_TRUE(Root->IsRooted());
    Root->RemoveFromRoot();
    EXPECT_FALSE(Root->IsRooted());
}

TEST_F(GarbageCollection, KeepsObjectsWithAKeepFlag)
{
    TWeakObjectPtr<UGcTestNode> Kept = NewObject<UGcTestNode>(nullptr, nullptr, TEXT("Standalone"), RF_Standalone);
    TWeakObjectPtr<UGcTestNode> Dropped = MakeNode(TEXT("Plain"));
    CollectGarbage(RF_Standalone);
    EXPECT_TRUE(Kept.IsValid());
    EXPECT_FALSE(Dropped.IsValid());
    // The flag protects only when passed as a keep flag; without it the same object is freed.
    CollectGarbage();
    EXPECT_FALSE(Kept.IsValid());
}

TEST_F(GarbageCollection, CollectsAWholeChainInOnePassTellingEveryObjectFirst)
{
    UGcTestNode* Head = MakeNode(TEXT("Head"));
    Head->AddToRoot();
    Head->Next = MakeNode(TEXT("Middle"));
    Head->Next->Next = MakeNode(TEXT("Tail"));
    CollectGarbage();
    EXPECT_TRUE(UGcTestNode::Log().IsEmpty());

    Head->RemoveFromRoot();
    CollectGarbage();
    const TArray<FString>& Log = UGcTestNode::Log();
    // Three nodes with two events each give six entries. Indices 0 to 2 must be BeginDestroy calls
    // and 3 to 5 destructors, so no node is destroyed before all have been told. The order among
    // the nodes is left open.
    ASSERT_EQ(Log.Num(), 6);
    for (int32 Index = 0; Index < 3; ++Index)
    {
        EXPECT_TRUE(Log[Index].StartsWith(TEXT("BeginDestroy "))) << *Log[Index];
        EXPECT_TRUE(Log[Index + 3].StartsWith(TEXT("~"))) << *Log[Index + 3];
    }
    EXPECT_TRUE(GetObjectsOfClass(UGcTestNode::StaticClass()).IsEmpty());
}

TEST_F(GarbageCollection, WeakPointerStaysNullWhenALaterObjectTakesTheSlot)
{
    UGcTestNode* First = MakeNode(TEXT("First"));
    // Saved now because First dangles once the collection has run.
    const int32 Slot = First->GetUniqueID();
    TWeakObjectPtr<UGcTestNode> Weak = First;
    const TWeakObjectPtr<UGcTestNode> Copy = Weak;
    EXPECT_EQ(Copy, Weak);
    CollectGarbage();
    UGcTestNode* Second = MakeNode(TEXT("Second"));
    // Confirms that the freed slot really was reused; otherwise the null check below would not
    // exercise the serial number.
    EXPECT_EQ(Second->GetUniqueID(), Slot);
    EXPECT_EQ(Weak.Get(), nullptr);
    EXPECT_FALSE(Copy);
    EXPECT_EQ(TWeakObjectPtr<UGcTestNode>(Second).Get(), Second);
    EXPECT_EQ(TWeakObjectPtr<UGcTestNode>().Get(), nullptr);
}

TEST_F(GarbageCollection, NeverCollectsClassesPackagesOrDefaultObjects)
{
    UGcTestNode* Default = UGcTestNode::StaticClass()->GetDefaultObject<UGcTestNode>();
    // The node is unrooted and held only by the default object, so its survival shows that
    // references from default objects are followed.
    Default->Next = MakeNode(TEXT("HeldByDefault"));
    TWeakObjectPtr<UObject> Class = UGcTestNode::StaticClass();
    TWeakObjectPtr<UObject> Struct = FGcTestSlot::StaticStruct();
    TWeakObjectPtr<UObject> Package = UGcTestNode::StaticClass()->GetOuter();
    CollectGarbage();
    EXPECT_TRUE(Class.IsValid());
    EXPECT_TRUE(Struct.IsValid());
    EXPECT_TRUE(Package.IsValid());
    EXPECT_TRUE(IsValid(Default));
    EXPECT_TRUE(IsValid(Default->Next));
    // The default object outlives the test, so the link is cut to let TearDown collect the node.
    Default->Next = nullptr;
}

TEST_F(GarbageCollection, CollectsACycleNothingOutsideRefersTo)
{
    UGcTestNode* A = MakeNode(TEXT("A"));
    A->Next = MakeNode(TEXT("B"));
    // Each node is now referred to by the other, so counting references would never free them;
    // reachability from the roots does.
    A->Next->Next = A;
    TWeakObjectPtr<UGcTestNode> WeakA = A;
    TWeakObjectPtr<UGcTestNode> WeakB = A->Next;
    CollectGarbage();
    EXPECT_FALSE(WeakA.IsValid());
    EXPECT_FALSE(WeakB.IsValid());
    // Two nodes, each logging BeginDestroy and its destructor once, make four entries.
    EXPECT_EQ(UGcTestNode::Log().Num(), 4);
}
