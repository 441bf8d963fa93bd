// Every property kind written as text and read back, as content files and the console use them.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Checks how each reflected property kind turns its value into text and reads it back. One holder
// class carries a member of every kind under test, and small helpers look a property up by name
// and export or import it on a given holder. Most import tests are tables run by the fixture: each
// row gets a fresh holder, imports its text, then exports the value to see the result. The fixture
// also keeps two rooted objects at known paths, one of the holder's class and one of an unrelated
// class, for the object and class rows.
USTRUCT()
struct FTextTestNested
{
    GENERATED_STRUCT_BODY(FTextTestNested)

    FString Label;
    FVector2D Size;
    int32 Count = 0;
};

IMPLEMENT_STRUCT(FTextTestNested)
{
    REFLECT_PROPERTY(Label, CPF_Edit);
    REFLECT_PROPERTY(Size, CPF_Edit);
    REFLECT_PROPERTY(Count, CPF_Edit);
}

UCLASS()
class UTextTestHolder : public UObject
{
    GENERATED_BODY(UTextTestHolder, UObject)

public:
    // The import tables name these defaults as the expected value after refused text, so changing
    // one means changing its rows. Mostly they are distinctive, such as 7, 5 and 0.5, so that an
    // untouched value cannot be mistaken for one that was overwritten with zero.
    uint8 Byte = 7;
    int32 Int = 5;
    int64 Int64 = 0;
    float Float = 0.5f;
    double Double = 0.25;
    bool bBool = false;
    FString Str = TEXT("initial");
    FName Name = TEXT("Initial");
    FText Text = FText::FromString(TEXT("Initial"));
    // Typed as the holder's own class, so reading accepts the fixture's Target and refuses its
    // Other.
    UTextTestHolder* Object = nullptr;
    TSubclassOf<UTextTestHolder> Class;
    // Four different channel values show which ones a partial record left alone.
    FColor Color = FColor(10, 20, 30, 40);
    FVector Vector = FVector(1.0f, 2.0f, 3.0f);
    FTextTestNested Nested;
};

IMPLEMENT_CLASS(UTextTestHolder, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Byte, CPF_Edit);
    REFLECT_PROPERTY(Int, CPF_Edit);
    REFLECT_PROPERTY(Int64, CPF_Edit);
    REFLECT_PROPERTY(Float, CPF_Edit);
    REFLECT_PROPERTY(Double, CPF_Edit);
    REFLECT_PROPERTY(bBool, CPF_Edit);
    REFLECT_PROPERTY(Str, CPF_Edit);
    REFLECT_PROPERTY(Name, CPF_Edit);
    REFLECT_PROPERTY(Text, CPF_Edit);
    REFLECT_PROPERTY(Object, CPF_Edit);
    REFLECT_PROPERTY(Class, CPF_Edit);
    REFLECT_PROPERTY(Color, CPF_Edit);
    REFLECT_PROPERTY(Vector, CPF_Edit);
    REFLECT_PROPERTY(Nested, CPF_Edit);
}

UCLASS()
class UTextTestOther : public UObject
{
    GENERATED_BODY(UTextTestOther, UObject)
};

IMPLEMENT_CLASS(UTextTestOther, nullptr, CLASS_None)
{
}

namespace
{
// Callers use the result without a check, so the name must be one of the members reflected above.
FProperty* PropertyOf(const TCHAR* Name)
{
    return UTextTestHolder::StaticClass()->FindPropertyByName(Name);
}

FString Export(UTextTestHolder* Holder, const TCHAR* Name)
{
    FString Text;
    PropertyOf(Name)->ExportTextItem(Text, PropertyOf(Name)->ContainerPtrToValuePtr(Holder));
    return Text;
}

// Returns whether the text was accepted. The value itself is judged separately through Export,
// because a refusal must also leave the old value in place.
bool Import(UTextTestHolder* Holder, const TCHAR* Name, const TCHAR* Text)
{
    return PropertyOf(Name)->ImportText(Text, PropertyOf(Name)->ContainerPtrToValuePtr(Holder));
}

struct FImportCase
{
    const TCHAR* Property;
    const TCHAR* Text;
    bool bReads;
    // The value written back afterwards; for text that does not read, the untouched default.
    const TCHAR* Exported;
};

class PropertyText : public ::testing::Test
{
protected:
    // The package and object names here form the paths written out in the tables, such as
    // /Game/PropertyText.Target. Rooting keeps both objects alive although only the fixture's
    // plain pointers refer to them.
    void SetUp() override
    {
        Package = CreatePackage(TEXT("/Game/PropertyText"));
        Target = NewObject<UTextTestHolder>(Package, nullptr, TEXT("Target"));
        Other = NewObject<UTextTestOther>(Package, nullptr, TEXT("Other"));
        Target->AddToRoot();
        Other->AddToRoot();
    }
    void TearDown() override
    {
        // The roots have to go before the collection below, or both objects would survive it and
        // still hold their names when the next SetUp creates them again.
        Target->RemoveFromRoot();
        Other->RemoveFromRoot();
        // The hook is shared by the whole process, so one left installed would go on answering
        // lookups in later tests.
        SetObjectLoadHook(nullptr);
        CollectGarbage();
    }

    void RunImportCases(std::initializer_list<FImportCase> Cases)
    {
        for (const FImportCase& Case : Cases)
        {
            // A new holder for each row means refused text is measured against the defaults and
            // not against the value left by the row before.
            UTextTestHolder* Holder = NewObject<UTextTestHolder>();
            SCOPED_TRACE((FString(Case.Property) + TEXT(" <- ") + Case.Text).ToUtf8());
            EXPECT_EQ(Import(Holder, Case.Property, Case.Text), Case.bReads);
            EXPECT_EQ(Export(Holder, Case.Property), Case.Exported);
        }
    }

    UPackage* Package = nullptr;
    UTextTestHolder* Target = nullptr;
    UTextTestOther* Other = nullptr;
};
} // namespace

TEST_F(PropertyText, ExportWritesEachKindInTheEngineForm)
{
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    Holder->Byte = 255;
    Holder->Int = -42;
    // This is 2^53 + 1, the first whole number a double cannot hold. Going through a double would
    // give 9007199254740992.
    Holder->Int64 = 9007199254740993;
    // The nearest float is not exactly one tenth, yet the text has to be the short 0.1 and not its
    // longer expansion.
    Holder->Float = 0.1f;
    Holder->Double = 1.0;
    Holder->bBool = true;
    // A string exported on its own is written raw, inner quotes included. The label inside Nested
    // below is wrapped in quotes, since there a comma or bracket could be taken for the record's
    // own punctuation.
    Holder->Str = TEXT("Hello, \"World\"");
    Holder->Name = TEXT("Pit Lane");
    Holder->Text = FText::FromString(TEXT("Lap time"));
    Holder->Object = Target;
    Holder->Class = UTextTestHolder::StaticClass();
    Holder->Color = FColor(255, 0, 0, 255);
    Holder->Vector = FVector(1.0f, 2.5f, -3.0f);
    Holder->Nested.Label = TEXT("A, (b)");
    Holder->Nested.Size = FVector2D(1.0f, 2.0f);
    Holder->Nested.Count = 3;
    const struct
    {
        const TCHAR* Property;
        const TCHAR* Text;
    } Cases[] = {
        {TEXT("Byte"), TEXT("255")},
        {TEXT("Int"), TEXT("-42")},
        {TEXT("Int64"), TEXT("9007199254740993")},
        {TEXT("Float"), TEXT("0.1")},
        {TEXT("Double"), TEXT("1.0")},
        {TEXT("bBool"), TEXT("True")},
        {TEXT("Str"), TEXT("Hello, \"World\"")},
        {TEXT("Name"), TEXT("Pit Lane")},
        {TEXT("Text"), TEXT("Lap time")},
        {TEXT("Object"), TEXT("/Game/PropertyText.Target")},
        {TEXT("Class"), TEXT("/Script/CoreUObjectTests.TextTestHolder")},
        {TEXT("Color"), TEXT("(R=255,G=0,B=0,A=255)")},
        {TEXT("Vector"), TEXT("(X=1.0,Y=2.5,Z=-3.0)")},
        {TEXT("Nested"), TEXT("(Label=\"A, (b)\",Size=(X=1.0,Y=2.0),Count=3)")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Export(Holder, Case.Property), Case.Text) << *FString(Case.Property);
    }
    // Bool and object each have a second written form, so both are exported again after the switch
    // to false and null.
    Holder->bBool = false;
    Holder->Object = nullptr;
    EXPECT_EQ(Export(Holder, TEXT("bBool")), TEXT("False"));
    EXPECT_EQ(Export(Holder, TEXT("Object")), TEXT("None"));
}

TEST_F(PropertyText, ExportAppendsToTheGivenText)
{
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    // Starting from a non-empty string shows that the exporter adds to its argument: Int= followed
    // by the default 5 gives Int=5.
    FString Text = TEXT("Int=");
    PropertyOf(TEXT("Int"))->ExportTextItem(Text, PropertyOf(TEXT("Int"))->ContainerPtrToValuePtr(Holder));
    EXPECT_EQ(Text, TEXT("Int=5"));
}

TEST_F(PropertyText, IntegersReadDecimalFormsAndRejectTheRest)
{
    // Surrounding spaces, a plus sign, exponents and hex are accepted, so 0x1F gives 16 + 15 = 31.
    // Fractions are cut toward zero: 2.9 becomes 2 and -2.9 becomes -2. The whole text must be a
    // number, which rules out 12abc and 1e. A value outside the type's range is refused and never
    // wrapped: byte 256 does not become 0, and 3000000000 exceeds the int32 limit of 2147483647.
    // For int64 the lowest value reads, while one past the highest does not.
    RunImportCases({
        {TEXT("Int"), TEXT(" 42 "), true, TEXT("42")},
        {TEXT("Int"), TEXT("+7"), true, TEXT("7")},
        {TEXT("Int"), TEXT("-3"), true, TEXT("-3")},
        {TEXT("Int"), TEXT("2.9"), true, TEXT("2")},
        {TEXT("Int"), TEXT("-2.9"), true, TEXT("-2")},
        {TEXT("Int"), TEXT("1e3"), true, TEXT("1000")},
        {TEXT("Int"), TEXT("0x1F"), true, TEXT("31")},
        {TEXT("Int"), TEXT("abc"), false, TEXT("5")},
        {TEXT("Int"), TEXT("12abc"), false, TEXT("5")},
        {TEXT("Int"), TEXT(""), false, TEXT("5")},
        {TEXT("Int"), TEXT("-"), false, TEXT("5")},
        {TEXT("Int"), TEXT("1e"), false, TEXT("5")},
        {TEXT("Int"), TEXT("3000000000"), false, TEXT("5")},
        {TEXT("Byte"), TEXT("255"), true, TEXT("255")},
        {TEXT("Byte"), TEXT("256"), false, TEXT("7")},
        {TEXT("Byte"), TEXT("-1"), false, TEXT("7")},
        {TEXT("Int64"), TEXT("9007199254740993"), true, TEXT("9007199254740993")},
        {TEXT("Int64"), TEXT("-9223372036854775808"), true, TEXT("-9223372036854775808")},
        {TEXT("Int64"), TEXT("9223372036854775808"), false, TEXT("0")},
    });
}

TEST_F(PropertyText, FloatingPointReadsDecimalFormsAndRejectsTheRest)
{
    // The decimal point is a dot whatever the locale, so 1,5 is refused. So are nan and inf, and
    // 1e40, which lies beyond the largest float of about 3.4e38. Hex is refused here although
    // integers take it. Written values keep a fractional part, as in 3.0, and small ones such as
    // 0.0025 appear without an exponent.
    RunImportCases({
        {TEXT("Float"), TEXT(" 1.5 "), true, TEXT("1.5")},
        {TEXT("Float"), TEXT("-2.5e2"), true, TEXT("-250.0")},
        {TEXT("Float"), TEXT(".25"), true, TEXT("0.25")},
        {TEXT("Float"), TEXT("+3"), true, TEXT("3.0")},
        {TEXT("Float"), TEXT("0.1"), true, TEXT("0.1")},
        {TEXT("Float"), TEXT("abc"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT("1.5x"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT("1,5"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT("nan"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT("inf"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT("1e40"), false, TEXT("0.5")},
        {TEXT("Float"), TEXT(""), false, TEXT("0.5")},
        {TEXT("Double"), TEXT("0.1"), true, TEXT("0.1")},
        {TEXT("Double"), TEXT("2.5e-3"), true, TEXT("0.0025")},
        {TEXT("Double"), TEXT("-0.000125"), true, TEXT("-0.000125")},
        {TEXT("Double"), TEXT("0x10"), false, TEXT("0.25")},
    });
}

TEST_F(PropertyText, BoolReadsWordsInAnyCaseAndNumbers)
{
    // Any non-zero number counts as true, so 2 reads as True. Refused rows export False because
    // that is the default.
    RunImportCases({
        {TEXT("bBool"), TEXT("true"), true, TEXT("True")},
        {TEXT("bBool"), TEXT("TRUE"), true, TEXT("True")},
        {TEXT("bBool"), TEXT(" True "), true, TEXT("True")},
        {TEXT("bBool"), TEXT("1"), true, TEXT("True")},
        {TEXT("bBool"), TEXT("2"), true, TEXT("True")},
        {TEXT("bBool"), TEXT("0"), true, TEXT("False")},
        {TEXT("bBool"), TEXT("false"), true, TEXT("False")},
        {TEXT("bBool"), TEXT("maybe"), false, TEXT("False")},
        {TEXT("bBool"), TEXT(""), false, TEXT("False")},
    });
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    // The tables start from false, where reading false changes nothing visible. Starting from true
    // shows that the value is really written.
    Holder->bBool = true;
    EXPECT_TRUE(Import(Holder, TEXT("bBool"), TEXT("False")));
    EXPECT_FALSE(Holder->bBool);
}

TEST_F(PropertyText, TextKindsReadRawOrQuotedText)
{
    // Without quotes the text is taken as it stands, spaces included. If the first character after
    // any spaces is a quote, the text is read as quoted: outer spaces are dropped, backslash
    // escapes are resolved, and it must close with nothing but spaces after it. An unterminated
    // quote or trailing words are therefore refused instead of being kept as raw text. An empty
    // pair of quotes is a valid empty string.
    RunImportCases({
        {TEXT("Str"), TEXT("plain text"), true, TEXT("plain text")},
        {TEXT("Str"), TEXT("  spaced  "), true, TEXT("  spaced  ")},
        {TEXT("Str"), TEXT("\"quoted \\\"x\\\" \\\\ y\""), true, TEXT("quoted \"x\" \\ y")},
        {TEXT("Str"), TEXT(" \"a, b\" "), true, TEXT("a, b")},
        {TEXT("Str"), TEXT("\"\""), true, TEXT("")},
        {TEXT("Str"), TEXT("\"unterminated"), false, TEXT("initial")},
        {TEXT("Str"), TEXT("\"closed\" trailing"), false, TEXT("initial")},
        {TEXT("Name"), TEXT("Pit"), true, TEXT("Pit")},
        {TEXT("Name"), TEXT("\"Pit Lane\""), true, TEXT("Pit Lane")},
        {TEXT("Text"), TEXT("Hello"), true, TEXT("Hello")},
        {TEXT("Text"), TEXT("\"Hello \\\"you\\\"\""), true, TEXT("Hello \"you\"")},
    });
}

TEST_F(PropertyText, ObjectReadsNoneOrThePathOfAnObjectOfItsClass)
{
    // A path may be bare, quoted, or wrapped in single quotes behind a class name, and export
    // always gives the bare form. Finding an object is not enough: Other and the package both
    // exist but are not holders, so they are refused just like a path that leads nowhere.
    RunImportCases({
        {TEXT("Object"), TEXT("None"), true, TEXT("None")},
        {TEXT("Object"), TEXT("/Game/PropertyText.Target"), true, TEXT("/Game/PropertyText.Target")},
        {TEXT("Object"), TEXT(" \"/Game/PropertyText.Target\" "), true, TEXT("/Game/PropertyText.Target")},
        {TEXT("Object"), TEXT("TextTestHolder'/Game/PropertyText.Target'"), true, TEXT("/Game/PropertyText.Target")},
        {TEXT("Object"), TEXT("/Game/PropertyText.Other"), false, TEXT("None")},
        {TEXT("Object"), TEXT("/Game/PropertyText.Missing"), false, TEXT("None")},
        {TEXT("Object"), TEXT("/Game/PropertyText"), false, TEXT("None")},
    });
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    // The default is already null, so the pointer is set first to make the effect of None visible.
    Holder->Object = Target;
    EXPECT_TRUE(Import(Holder, TEXT("Object"), TEXT("None")));
    EXPECT_EQ(Holder->Object, nullptr);
}

TEST_F(PropertyText, ObjectPathNotFoundGoesToTheLoadHook)
{
    // The hook lambda captures nothing, so the question it receives and the answer it gives pass
    // through statics. They outlive the test, which is why class and answer are set again before
    // use.
    static UClass* GAskedClass;
    static FString GAskedPath;
    static UObject* GAnswer;
    GAskedClass = nullptr;
    GAnswer = Target;
    SetObjectLoadHook([](UClass* Class, const TCHAR* Path) -> UObject* {
        GAskedClass = Class;
        GAskedPath = Path;
        return GAnswer;
    });
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    EXPECT_TRUE(Import(Holder, TEXT("Object"), TEXT("/Game/Unloaded.Thing")));
    EXPECT_EQ(Holder->Object, Target);
    // The hook is told the property's class along with the path.
    EXPECT_EQ(GAskedClass, UTextTestHolder::StaticClass());
    EXPECT_EQ(GAskedPath, TEXT("/Game/Unloaded.Thing"));

    // The hook's answer is checked against the property's class as well: an object of another
    // class makes the import fail and leaves the earlier Target in place, and LoadObject returns
    // null for it.
    GAnswer = Other;
    EXPECT_FALSE(Import(Holder, TEXT("Object"), TEXT("/Game/Unloaded.Wrong")));
    EXPECT_EQ(Holder->Object, Target);
    EXPECT_EQ(LoadObject<UTextTestHolder>(nullptr, TEXT("/Game/Unloaded.Wrong")), nullptr);

    // Cleared so that a null afterwards proves the hook was not called for an object already in
    // memory.
    GAskedClass = nullptr;
    EXPECT_EQ(LoadObject<UTextTestHolder>(nullptr, TEXT("/Game/PropertyText.Target")), Target);
    EXPECT_EQ(GAskedClass, nullptr);
}

TEST_F(PropertyText, ClassReadsOnlyClassesDerivedFromItsMetaClass)
{
    // The bound is UTextTestHolder itself. UObject is refused because a super class does not
    // derive from the bound, and Target because it is an instance of the holder and not a class.
    RunImportCases({
        {TEXT("Class"), TEXT("/Script/CoreUObjectTests.TextTestHolder"), true,
         TEXT("/Script/CoreUObjectTests.TextTestHolder")},
        {TEXT("Class"), TEXT("Class'/Script/CoreUObjectTests.TextTestHolder'"), true,
         TEXT("/Script/CoreUObjectTests.TextTestHolder")},
        {TEXT("Class"), TEXT("None"), true, TEXT("None")},
        {TEXT("Class"), TEXT("/Script/CoreUObjectTests.TextTestOther"), false, TEXT("None")},
        {TEXT("Class"), TEXT("/Script/CoreUObject.Object"), false, TEXT("None")},
        {TEXT("Class"), TEXT("/Game/PropertyText.Target"), false, TEXT("None")},
    });
}

TEST_F(PropertyText, SetObjectPropertyValueStoresNullForAnObjectOfAnotherClass)
{
    UTextTestHolder* Holder = NewObject<UTextTestHolder>();
    const FObjectPropertyBase* Property = CastField<FObjectPropertyBase>(PropertyOf(TEXT("Object")));
    void* Value = Property->ContainerPtrToValuePtr(Holder);
    // A valid object goes in first, so the null read at the end must have been written by the
    // second call. Import differs here: on a wrong class it keeps the old value.
    Property->SetObjectPropertyValue(Value, Target);
    EXPECT_EQ(Property->GetObjectPropertyValue(Value), Target);
    Property->SetObjectPropertyValue(Value, Other);
    EXPECT_EQ(Property->GetObjectPropertyValue(Value), nullptr);
}

TEST_F(PropertyText, RecordsReadNamedMembersInAnyOrderAndCase)
{
    // Members that are not named keep their values: with only A and R given, G stays 20 and B
    // stays 30. Unknown names are skipped. A record is read whole or not at all: in (R=1,G=300)
    // the 300 does not fit a byte, so R stays 10 too. The same holds through nesting, where a bad
    // Y leaves X at 0.0. Brackets are required and nothing may follow the closing one.
    RunImportCases({
        {TEXT("Color"), TEXT("(R=1,G=2,B=3,A=4)"), true, TEXT("(R=1,G=2,B=3,A=4)")},
        {TEXT("Color"), TEXT(" ( a=4 , r=1 ) "), true, TEXT("(R=1,G=20,B=30,A=4)")},
        {TEXT("Color"), TEXT("(Unknown=5,B=9)"), true, TEXT("(R=10,G=20,B=9,A=40)")},
        {TEXT("Color"), TEXT("()"), true, TEXT("(R=10,G=20,B=30,A=40)")},
        {TEXT("Color"), TEXT("(R=1,G=300)"), false, TEXT("(R=10,G=20,B=30,A=40)")},
        {TEXT("Color"), TEXT("R=1"), false, TEXT("(R=10,G=20,B=30,A=40)")},
        {TEXT("Color"), TEXT("(R=1"), false, TEXT("(R=10,G=20,B=30,A=40)")},
        {TEXT("Color"), TEXT("(R=1) extra"), false, TEXT("(R=10,G=20,B=30,A=40)")},
        {TEXT("Vector"), TEXT("(X=-1.5,Y=0,Z=1e2)"), true, TEXT("(X=-1.5,Y=0.0,Z=100.0)")},
        {TEXT("Nested"), TEXT("(Label=\"x, (y)\",Size=(X=3,Y=4),Count=2)"), true,
         TEXT("(Label=\"x, (y)\",Size=(X=3.0,Y=4.0),Count=2)")},
        {TEXT("Nested"), TEXT("(Size=(X=3,Y=oops))"), false, TEXT("(Label=\"\",Size=(X=0.0,Y=0.0),Count=0)")},
    });
}

TEST_F(PropertyText, RecordTextRoundTrips)
{
    UTextTestHolder* Source = NewObject<UTextTestHolder>();
    // The label holds each character the record format gives a meaning: quote, backslash, closing
    // bracket and comma. Any of them left unescaped or unquoted could end the label early.
    Source->Nested.Label = TEXT("Quote \" and \\ and ) and ,");
    Source->Nested.Size = FVector2D(0.1f, -7.25f);
    Source->Nested.Count = -9;
    UTextTestHolder* Copy = NewObject<UTextTestHolder>();
    ASSERT_TRUE(Import(Copy, TEXT("Nested"), *Export(Source, TEXT("Nested"))));
    EXPECT_EQ(Copy->Nested.Label, Source->Nested.Label);
    // Exact float comparison is intended. The exported text must carry enough digits for 0.1f to
    // come back as the same float.
    EXPECT_EQ(Copy->Nested.Size.X, Source->Nested.Size.X);
    EXPECT_EQ(Copy->Nested.Size.Y, Source->Nested.Size.Y);
    EXPECT_EQ(Copy->Nested.Count, -9);
}

TEST_F(PropertyText, OnlyObjectKindsAndRecordsHoldingThemReferToObjects)
{
    EXPECT_TRUE(PropertyOf(TEXT("Object"))->ContainsObjectReference());
    EXPECT_TRUE(PropertyOf(TEXT("Class"))->ContainsObjectReference());
    EXPECT_FALSE(PropertyOf(TEXT("Color"))->ContainsObjectReference());
    // A record refers to objects only through its members, and this one holds just a string, a
    // vector and an integer.
    EXPECT_FALSE(PropertyOf(TEXT("Nested"))->ContainsObjectReference());
    EXPECT_FALSE(PropertyOf(TEXT("Str"))->ContainsObjectReference());
}
