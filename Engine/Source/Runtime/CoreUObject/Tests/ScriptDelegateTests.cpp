// Dynamic delegates: an object and a function name, called through reflection.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Target for the delegates: OnLap records what it was called with, and the two getters differ in
// return type so that one fits an int32 delegate and the other does not.
UCLASS()
class UDelTestListener : public UObject
{
    GENERATED_BODY(UDelTestListener, UObject)

public:
    void OnLap(int32 Lap)
    {
        LastLap = Lap;
        ++Calls;
    }
    int32 GetScore() const { return Score; }
    double GetDistance() const { return 12.5; }

    int32 LastLap;
    int32 Calls;
    int32 Score = 42;
};

IMPLEMENT_CLASS(UDelTestListener, nullptr, CLASS_None)
{
    // Delegates look functions up by name through reflection, so an unlisted function could not be
    // bound.
    REFLECT_FUNCTION(OnLap, FUNC_Public, TEXT("Lap"));
    REFLECT_FUNCTION(GetScore, FUNC_Public | FUNC_Const);
    REFLECT_FUNCTION(GetDistance, FUNC_Public | FUNC_Const);
}

DECLARE_DYNAMIC_DELEGATE_RetVal(int32, FDelTestScoreDelegate)

namespace
{
class ScriptDelegate : public ::testing::Test
{
protected:
    // Collects the listeners a test leaves behind, so they do not carry over into the next one.
    void TearDown() override { CollectGarbage(); }
};
} // namespace

TEST_F(ScriptDelegate, UnboundDelegateDoesNothing)
{
    FScriptDelegate Delegate;
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_EQ(Delegate.GetUObject(), nullptr);
    EXPECT_EQ(Delegate.FindBoundFunction(), nullptr);
    int32 Lap = 3;
    // The argument is a pointer to the parameter block. OnLap takes a single int32, so the address
    // of one int32 is enough.
    Delegate.ProcessDelegate(&Lap);
    FDelTestScoreDelegate Score;
    // With nothing to call, Execute gives a zero value.
    EXPECT_EQ(Score.Execute(), 0);
}

TEST_F(ScriptDelegate, BoundDelegateCallsTheFunctionWithItsParameters)
{
    UDelTestListener* Listener = NewObject<UDelTestListener>();
    FScriptDelegate Delegate;
    Delegate.BindUFunction(Listener, TEXT("OnLap"));
    EXPECT_TRUE(Delegate.IsBound());
    EXPECT_EQ(Delegate.GetUObject(), Listener);
    EXPECT_EQ(Delegate.GetFunctionName(), FName(TEXT("OnLap")));
    int32 Lap = 7;
    Delegate.ProcessDelegate(&Lap);
    EXPECT_EQ(Listener->LastLap, 7);
    EXPECT_EQ(Listener->Calls, 1);

    Delegate.Unbind();
    EXPECT_FALSE(Delegate.IsBound());
    Delegate.ProcessDelegate(&Lap);
    // Still 1: the call made after Unbind did not reach the listener.
    EXPECT_EQ(Listener->Calls, 1);
}

TEST_F(ScriptDelegate, NameWithoutAFunctionIsNotBound)
{
    FScriptDelegate Delegate;
    Delegate.BindUFunction(NewObject<UDelTestListener>(), TEXT("OnPitStop"));
    EXPECT_FALSE(Delegate.IsBound());
    // The object is kept even though the name finds no function, so a non-null GetUObject does not
    // mean the delegate is bound.
    EXPECT_NE(Delegate.GetUObject(), nullptr);
}

TEST_F(ScriptDelegate, DelegateOfACollectedObjectIsUnbound)
{
    FScriptDelegate Delegate;
    Delegate.BindUFunction(NewObject<UDelTestListener>(), TEXT("OnLap"));
    ASSERT_TRUE(Delegate.IsBound());
    // Only the delegate refers to the listener, and that does not keep it alive.
    CollectGarbage();
    EXPECT_FALSE(Delegate.IsBound());
    EXPECT_EQ(Delegate.GetUObject(), nullptr);
    int32 Lap = 1;
    Delegate.ProcessDelegate(&Lap);
}

TEST_F(ScriptDelegate, RetValDelegateGivesTheResultOfAMatchingFunctionOnly)
{
    UDelTestListener* Listener = NewObject<UDelTestListener>();
    Listener->Score = 99;
    FDelTestScoreDelegate Score;
    Score.BindUFunction(Listener, TEXT("GetScore"));
    EXPECT_EQ(Score.Execute(), 99);
    Score.BindUFunction(Listener, TEXT("GetDistance"));
    // The 12.5 is not converted to 12: a function returning double does not match, so the result
    // is 0.
    EXPECT_EQ(Score.Execute(), 0);
    Score.BindUFunction(Listener, TEXT("OnLap"));
    // OnLap returns nothing and needs a parameter, so it does not match either.
    EXPECT_EQ(Score.Execute(), 0);
}
