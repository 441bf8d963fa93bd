/*
 * Checks the conversions between files, JSON text, JSON objects and reflected records, using two
 * small records declared here. The file tests share a fixture that makes a private folder, writes
 * raw bytes into a config file and reads them back through JsonFileToUStruct; the remaining tests
 * work in memory. A global environment registers the reflected types before the first test and
 * shuts the object system down after the last. Many cases fill a record beforehand or start from
 * empty members, so that a failed read which still wrote something is noticed.
 */
#include "SIOJConvert.h"

#include "UObject/ReflectionBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

// Both strings start empty, so a member that a read did not reach can be told from one that it
// filled.
struct FSIOJTestConfig
{
    GENERATED_STRUCT_BODY(FSIOJTestConfig)
    FString WritePath;
    FString SocketIOUrl;
};
IMPLEMENT_STRUCT(FSIOJTestConfig)
{
    REFLECT_PROPERTY(WritePath, CPF_Edit | CPF_Config);
    REFLECT_PROPERTY(SocketIOUrl, CPF_Edit | CPF_Config);
}

// Has one member each of float, integer, boolean and string type, so a single round trip covers
// all four conversions.
struct FSIOJTestSample
{
    GENERATED_STRUCT_BODY(FSIOJTestSample)
    float Speed = 0.0f;
    int32 Gear = 0;
    bool bRecording = false;
    FString ImageData;
};
IMPLEMENT_STRUCT(FSIOJTestSample)
{
    REFLECT_PROPERTY(Speed, CPF_Edit);
    REFLECT_PROPERTY(Gear, CPF_Edit);
    REFLECT_PROPERTY(bRecording, CPF_Edit);
    REFLECT_PROPERTY(ImageData, CPF_Edit);
}

namespace
{
class FObjectSystemEnvironment : public ::testing::Environment
{
public:
    // Has to run before any StaticStruct() call in a test; GoogleTest sets up global environments
    // ahead of the first test.
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    void TearDown() override { StaticExit(); }
};

// Initialising this constant registers the environment before the tests are run. GoogleTest takes
// ownership of the object, so it must not be deleted here.
const ::testing::Environment* const GObjectSystemEnvironment =
    ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);

// Each test gets its own folder: the test runner may run tests of this program side by side.
class SIOJConvertFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id separates programs running at the same time, and the test name separates
        // tests within one process.
        Root = std::filesystem::temp_directory_path() /
               ("siojson-" + std::to_string(::getpid()) + "-" + Info->name());
        // Process ids get reused, so a folder left by an earlier run may still be there and would
        // spoil the cases that expect a missing file.
        std::filesystem::remove_all(Root);
        std::filesystem::create_directories(Root / "dir \xC3\xA9" / "Config");
    }
    void TearDown() override
    {
        std::error_code Error;
        // The overload with an error code does not throw, so a failed cleanup does not fail the
        // test.
        std::filesystem::remove_all(Root, Error);
    }

    std::filesystem::path ConfigPath() const { return Root / "dir \xC3\xA9" / "Config" / "SimConfig.json"; }

    // Binary mode keeps line ends and invalid bytes exactly as given, and truncation lets a loop
    // reuse the same file. A failed assertion leaves only this helper, not the calling test.
    void WriteConfig(const std::string& Bytes) const
    {
        std::ofstream File(ConfigPath(), std::ios::binary | std::ios::trunc);
        File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        ASSERT_TRUE(File.good());
    }

    bool ReadConfig(const std::filesystem::path& Path, FSIOJTestConfig& Config) const
    {
        return USIOJConvert::JsonFileToUStruct(FString(std::string_view(Path.string())),
                                               FSIOJTestConfig::StaticStruct(), &Config);
    }

    std::filesystem::path Root;
};

// Builds a valid object of exactly Size bytes by padding the string value. Head takes 14 bytes and
// Tail 2, so Size 20 gives four letters; below 16 the unsigned subtraction would wrap around.
std::string ObjectOfSize(SIZE_T Size)
{
    const std::string Head = "{\"WritePath\":\"";
    const std::string Tail = "\"}";
    return Head + std::string(Size - Head.size() - Tail.size(), 'a') + Tail;
}

std::string Garbage()
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 Random(77);
    std::string Bytes(4096, '\0');
    for (char& Byte : Bytes)
    {
        Byte = static_cast<char>(Random());
    }
    // No JSON document can start with this control byte, so the text is invalid whatever the
    // generator produced after it.
    Bytes[0] = '\x01';
    return Bytes;
}

struct FBadFileCase
{
    const char* Label;
    std::string Bytes;
};

TEST_F(SIOJConvertFiles, FileThatHoldsNoUsableObjectLeavesTheRecordAsItWas)
{
    const SIZE_T Cap = static_cast<SIZE_T>(USIOJConvert::MaxJsonFileSize);
    // The two oversized cases are well-formed objects, so only their length can get them refused.
    // The deeply nested case has balanced brackets, so there it is the depth that must be refused.
    const FBadFileCase Cases[] = {
        {"empty", ""},
        {"whitespace only", " \r\n\t"},
        {"not JSON", "WritePath=/tmp/recordings\n"},
        {"truncated", "{\"WritePath\":\"/tmp/rec"},
        {"array at the top", "[{\"WritePath\":\"/tmp/recordings\"}]"},
        {"string at the top", "\"/tmp/recordings\""},
        {"binary garbage", Garbage()},
        {"broken UTF-8", "{\"WritePath\":\"/tmp/\xFF\"}"},
        {"ten thousand levels deep",
         "{\"WritePath\":" + std::string(10000, '[') + std::string(10000, ']') + "}"},
        {"one byte over the cap", ObjectOfSize(Cap + 1)},
        {"five megabytes", ObjectOfSize(5u * 1024u * 1024u)},
    };
    for (const FBadFileCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        WriteConfig(Case.Bytes);
        FSIOJTestConfig Config;
        // A value set beforehand shows that a failed read neither overwrites nor clears the
        // member.
        Config.WritePath = TEXT("prior");
        EXPECT_FALSE(ReadConfig(ConfigPath(), Config));
        EXPECT_EQ(Config.WritePath.ToWide(), L"prior");
        EXPECT_TRUE(Config.SocketIOUrl.IsEmpty());
    }
}

TEST_F(SIOJConvertFiles, PathToNoRegularFileLeavesAFreshRecordEmpty)
{
    const std::filesystem::path Pipe = Root / "pipe.json";
    // Opening a pipe for reading blocks until a writer appears, so without the regular-file check
    // this case would hang rather than fail.
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    // In order: a file never written in an existing folder, a folder, a file in a missing folder,
    // and the pipe.
    for (const std::filesystem::path& Path :
         {ConfigPath(), Root / "dir \xC3\xA9", Root / "absent" / "SimConfig.json", Pipe})
    {
        SCOPED_TRACE(Path.string());
        FSIOJTestConfig Config;
        EXPECT_FALSE(ReadConfig(Path, Config));
        EXPECT_TRUE(Config.WritePath.IsEmpty());
        EXPECT_TRUE(Config.SocketIOUrl.IsEmpty());
    }
}

TEST_F(SIOJConvertFiles, ReadsNonAsciiTextFromANonAsciiPath)
{
    WriteConfig("{\"WritePath\":\"/tmp/enregistrements \xC3\xA9t\xC3\xA9\",\"SocketIOUrl\":\"http://127.0.0.1:3000\"}");
    FSIOJTestConfig Config;
    ASSERT_TRUE(ReadConfig(ConfigPath(), Config));
    EXPECT_EQ(Config.WritePath.ToWide(), L"/tmp/enregistrements \u00e9t\u00e9");
    EXPECT_EQ(Config.SocketIOUrl.ToWide(), L"http://127.0.0.1:3000");
}

TEST_F(SIOJConvertFiles, ReadsAFileOfExactlyTheCapWithAByteOrderMark)
{
    // The mark's three bytes count towards the file size, so the object is three bytes shorter and
    // the file is exactly 1048576 bytes long.
    WriteConfig("\xEF\xBB\xBF" + ObjectOfSize(static_cast<SIZE_T>(USIOJConvert::MaxJsonFileSize) - 3));
    FSIOJTestConfig Config;
    ASSERT_TRUE(ReadConfig(ConfigPath(), Config));
    // Neither the mark nor the 16 bytes around the value belong to the string, which leaves
    // 1048557 characters.
    EXPECT_EQ(Config.WritePath.Len(), USIOJConvert::MaxJsonFileSize - 3 - 16);
}

TEST_F(SIOJConvertFiles, ConvertsMembersLeniently)
{
    // Member names match regardless of case, the number becomes text, and the unknown member is
    // ignored. The array leaves the string empty, yet the read as a whole succeeds.
    WriteConfig(R"({"writepath":4567,"SOCKETIOURL":["http://127.0.0.1:3000"],"Unknown":true})");
    FSIOJTestConfig Config;
    ASSERT_TRUE(ReadConfig(ConfigPath(), Config));
    EXPECT_EQ(Config.WritePath.ToWide(), L"4567");
    EXPECT_TRUE(Config.SocketIOUrl.IsEmpty());
}

TEST(SIOJConvert, RecordSurvivesTheTripThroughObjectAndText)
{
    FSIOJTestSample Original;
    Original.Speed = 0.1f;
    Original.Gear = -1;
    Original.bRecording = true;
    Original.ImageData = TEXT("\u00e9t\u00e9 \"42\"");

    const FString Text = USIOJConvert::ToJsonString(USIOJConvert::ToJsonObject(FSIOJTestSample::StaticStruct(), &Original));
    // Names get a lower-case first letter. The float is widened to double before printing, which
    // exposes the digits of 0.1f, and the integer is printed as -1.0.
    EXPECT_EQ(Text.ToUtf8(),
              "{\"speed\":0.10000000149011612,\"gear\":-1.0,\"bRecording\":true,\"imageData\":\"\xC3\xA9t\xC3\xA9 \\\"42\\\"\"}");

    FSIOJTestSample Copy;
    ASSERT_TRUE(USIOJConvert::JsonObjectToUStruct(USIOJConvert::ToJsonObject(Text), FSIOJTestSample::StaticStruct(), &Copy));
    // Exact equality is intended: the printed digits are enough to get the same float back.
    EXPECT_EQ(Copy.Speed, Original.Speed);
    EXPECT_EQ(Copy.Gear, Original.Gear);
    EXPECT_EQ(Copy.bRecording, Original.bRecording);
    EXPECT_EQ(Copy.ImageData.ToWide(), Original.ImageData.ToWide());
}

TEST(SIOJConvert, NullObjectLeavesTheRecordAlone)
{
    FSIOJTestSample Sample;
    Sample.Gear = 3;
    EXPECT_FALSE(USIOJConvert::JsonObjectToUStruct(nullptr, FSIOJTestSample::StaticStruct(), &Sample));
    EXPECT_EQ(Sample.Gear, 3);
    EXPECT_TRUE(USIOJConvert::ToJsonString(nullptr).IsEmpty());
}

TEST(SIOJConvert, TextToObjectNeedsAnObjectAndTextToValueTakesAnyDocument)
{
    EXPECT_FALSE(USIOJConvert::ToJsonObject(FString(TEXT("[1]"))).IsValid());
    EXPECT_FALSE(USIOJConvert::ToJsonObject(FString(TEXT("{\"a\":"))).IsValid());
    const TSharedPtr<FJsonObject> Object = USIOJConvert::ToJsonObject(FString(TEXT("{\"gear\":2}")));
    ASSERT_TRUE(Object.IsValid());
    // The text says "gear" and the lookup "Gear", so field lookup ignores case too.
    EXPECT_EQ(Object->GetNumberField(TEXT("Gear")), 2);

    const TSharedPtr<FJsonValue> Number = USIOJConvert::JsonStringToJsonValue(TEXT(" 12.5 "));
    ASSERT_TRUE(Number.IsValid());
    EXPECT_EQ(Number->Type, EJson::Number);
    EXPECT_EQ(Number->AsNumber(), 12.5);
    EXPECT_FALSE(USIOJConvert::JsonStringToJsonValue(TEXT("twelve")).IsValid());
    EXPECT_FALSE(USIOJConvert::JsonStringToJsonValue(TEXT("")).IsValid());
}
} // namespace
