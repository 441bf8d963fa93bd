/*
 * Checks UE_LOG from the call site to the finished line: filtering by category, formatting, and
 * writing to standard error. Most tests hold an FScopedLogCapture, which takes lines as separate
 * fields before they reach stderr. The thread test instead redirects file descriptor 2 to a file
 * and reads back the real bytes. Both helpers change state shared by the whole process and undo it
 * in their destructors, so they must not outlive their test.
 */
#include "Logging/LogMacros.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// Shows warnings and worse by default, but compiles every level in, so the level can be raised at
// run time.
DEFINE_LOG_CATEGORY_STATIC(LogQuiet, Warning, All);
// Its compile-time limit is Warning, stricter than its default of Log, so the limit wins.
DEFINE_LOG_CATEGORY_STATIC(LogCompiledOut, Log, Warning);

namespace
{
struct FCapturedLine
{
    FString Category;
    ELogVerbosity::Type Verbosity;
    FString Message;
};

// Collects lines for one test instead of writing them to stderr.
class FScopedLogCapture
{
public:
    FScopedLogCapture()
    {
        // The callback holds this object's address, so the object has to stay in place until the
        // destructor removes the callback.
        FLogSink::SetCapture(
            [this](const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message) {
                Lines.push_back({Category.GetCategoryName().ToString(), Verbosity, Message});
            });
    }
    // Runs before Lines is destroyed, so the sink cannot call into a dead vector.
    ~FScopedLogCapture() { FLogSink::SetCapture(nullptr); }

    std::vector<FCapturedLine> Lines;
};

// Points file descriptor 2 at a file while alive.
class FScopedStderrToFile
{
public:
    explicit FScopedStderrToFile(const FString& InPath) : Path(InPath.ToUtf8())
    {
        const int32 File = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        // Keeps a second descriptor for the real stderr, as the next call replaces number 2.
        Saved = dup(STDERR_FILENO);
        dup2(File, STDERR_FILENO);
        // Descriptor 2 now refers to the file by itself, so the first descriptor is no longer
        // needed.
        close(File);
    }
    ~FScopedStderrToFile() { Restore(); }
    // Can be called early and again by the destructor: Saved becomes -1 after the first call,
    // which turns the second into a no-op.
    void Restore()
    {
        if (Saved >= 0)
        {
            dup2(Saved, STDERR_FILENO);
            close(Saved);
            Saved = -1;
        }
    }
    std::string Contents() const
    {
        // Opens the file by path, independently of the redirected descriptor, and reads it in
        // binary so the bytes stay as written.
        std::ifstream Stream(Path, std::ios::binary);
        std::stringstream Buffer;
        Buffer << Stream.rdbuf();
        return Buffer.str();
    }

private:
    std::string Path;
    int32 Saved = -1;
};
} // namespace

TEST(LogMacros, LinesCarryCategoryVerbosityAndFormattedMessage)
{
    FScopedLogCapture Capture;
    UE_LOG(LogTemp, Warning, TEXT("Gear %d of %s"), 3, TEXT("\u00E9t\u00E9"));
    UE_LOG(LogCore, Display, TEXT("plain"));
    ASSERT_EQ(Capture.Lines.size(), 2u);
    EXPECT_EQ(Capture.Lines[0].Category.ToWide(), L"LogTemp");
    EXPECT_EQ(Capture.Lines[0].Verbosity, ELogVerbosity::Warning);
    EXPECT_EQ(Capture.Lines[0].Message.ToWide(), L"Gear 3 of \u00E9t\u00E9");
    EXPECT_EQ(Capture.Lines[1].Category.ToWide(), L"LogCore");
}

TEST(LogMacros, LineFormatNamesVerbosityExceptForLog)
{
    EXPECT_EQ(FLogSink::FormatLine(LogTemp, ELogVerbosity::Warning, TEXT("m")).ToWide(), L"LogTemp: Warning: m");
    EXPECT_EQ(FLogSink::FormatLine(LogTemp, ELogVerbosity::Error, TEXT("m")).ToWide(), L"LogTemp: Error: m");
    EXPECT_EQ(FLogSink::FormatLine(LogTemp, ELogVerbosity::Display, TEXT("m")).ToWide(), L"LogTemp: Display: m");
    // Log is the ordinary level, so its name is left out of the line.
    EXPECT_EQ(FLogSink::FormatLine(LogTemp, ELogVerbosity::Log, TEXT("m")).ToWide(), L"LogTemp: m");
    EXPECT_EQ(FLogSink::FormatLine(LogTemp, ELogVerbosity::Verbose, TEXT("m")).ToWide(), L"LogTemp: Verbose: m");
}

TEST(LogMacros, SuppressedLinesAreNotFormatted)
{
    FScopedLogCapture Capture;
    int32 Evaluations = 0;
    // The increment sits in the arguments on purpose: a filtered line must not evaluate them, so
    // only the Warning below raises the count to 1.
    UE_LOG(LogQuiet, Log, TEXT("%d"), ++Evaluations);
    UE_LOG(LogQuiet, Warning, TEXT("%d"), ++Evaluations);
    EXPECT_EQ(Evaluations, 1);
    ASSERT_EQ(Capture.Lines.size(), 1u);
    EXPECT_EQ(Capture.Lines[0].Message.ToWide(), L"1");

    LogQuiet.SetVerbosity(ELogVerbosity::Verbose);
    UE_LOG(LogQuiet, Verbose, TEXT("now shown"));
    UE_LOG(LogQuiet, VeryVerbose, TEXT("still hidden"));
    // LogQuiet is shared by the whole file, so its default level is put back; the next line proves
    // that it is.
    LogQuiet.ResetVerbosity();
    UE_LOG(LogQuiet, Log, TEXT("hidden again"));
    ASSERT_EQ(Capture.Lines.size(), 2u);
    EXPECT_EQ(Capture.Lines[1].Message.ToWide(), L"now shown");
}

TEST(LogMacros, CompileTimeLimitCannotBeRaisedAtRuntime)
{
    FScopedLogCapture Capture;
    int32 Evaluations = 0;
    LogCompiledOut.SetVerbosity(ELogVerbosity::VeryVerbose);
    // The request for VeryVerbose is cut down to the compile-time limit.
    EXPECT_EQ(LogCompiledOut.GetVerbosity(), ELogVerbosity::Warning);
    UE_LOG(LogCompiledOut, Log, TEXT("%d"), ++Evaluations);
    UE_LOG(LogCompiledOut, Error, TEXT("kept"));
    EXPECT_EQ(Evaluations, 0);
    EXPECT_EQ(Capture.Lines.size(), 1u);
}

TEST(LogMacros, WritesWholeUtf8LinesToStandardErrorFromManyThreads)
{
    const FTestTempDir Temp;
    FScopedStderrToFile Redirect(Temp.Dir() / TEXT("stderr.txt"));
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < 8; ++ThreadIndex)
    {
        Threads.emplace_back(
            [ThreadIndex]
            {
                for (int32 Index = 0; Index < 200; ++Index)
                {
                    // The long tail makes each line over 300 bytes, so output written in pieces
                    // would be likely to mix between threads.
                    UE_LOG(LogTemp, Warning, TEXT("thread %d line %03d \u65E5\u672C %s"), ThreadIndex, Index,
                           *FString(300, L'x'));
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    // Puts the real stderr back before the file is read.
    Redirect.Restore();

    std::istringstream Lines(Redirect.Contents());
    std::string Line;
    int32 Count = 0;
    // The expected line ending in UTF-8: the two Japanese characters, a space and 300 times x.
    const std::string Tail = " \xE6\x97\xA5\xE6\x9C\xAC " + std::string(300, 'x');
    while (std::getline(Lines, Line))
    {
        ++Count;
        ASSERT_EQ(Line.rfind("LogTemp: Warning: thread ", 0), 0u) << Line;
        // A correct start and a correct end on the same line mean that no other thread's text cut
        // into it there.
        ASSERT_TRUE(Line.size() > Tail.size() && Line.compare(Line.size() - Tail.size(), Tail.size(), Tail) == 0)
            << Line;
    }
    EXPECT_EQ(Count, 8 * 200);
}

TEST(LogMacrosDeathTest, FatalWritesTheLineThenAborts)
{
    // This style runs the test afresh in a new process instead of continuing from a fork, which
    // suits a program that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(UE_LOG(LogTemp, Fatal, TEXT("wheel %d came off"), 4), "LogTemp: Fatal: wheel 4 came off");
}

TEST(LogMacros, VerbosityNamesRoundTrip)
{
    for (ELogVerbosity::Type Verbosity :
         {ELogVerbosity::Fatal, ELogVerbosity::Error, ELogVerbosity::Warning, ELogVerbosity::Display,
          ELogVerbosity::Log, ELogVerbosity::Verbose, ELogVerbosity::VeryVerbose})
    {
        EXPECT_EQ(ELogVerbosity::FromString(ELogVerbosity::ToString(Verbosity)), Verbosity);
    }
    EXPECT_EQ(ELogVerbosity::FromString(TEXT("warning")), ELogVerbosity::Warning);
    // An unknown name maps to NoLogging instead of some usable level.
    EXPECT_EQ(ELogVerbosity::FromString(TEXT("bogus")), ELogVerbosity::NoLogging);
}
