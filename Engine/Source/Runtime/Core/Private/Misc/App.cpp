#include "Misc/App.h"

#include <atomic>
#include <cwchar>

namespace
{
constexpr SIZE_T ProjectNameCapacity = 64;

// Plain storage with no constructor to run, so reading it from any static initialiser is safe.
TCHAR ProjectName[ProjectNameCapacity] = {};
std::atomic<double> DeltaTime{1.0 / 30.0};
std::atomic<double> CurrentTime{0.0};
} // namespace

const TCHAR* FApp::GetProjectName()
{
    return ProjectName;
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
    std::wcsncpy(ProjectName, InProjectName ? InProjectName : L"", ProjectNameCapacity - 1);
    ProjectName[ProjectNameCapacity - 1] = 0;
}

double FApp::GetDeltaTime()
{
    return DeltaTime.load(std::memory_order_relaxed);
}

void FApp::SetDeltaTime(double Seconds)
{
    DeltaTime.store(Seconds, std::memory_order_relaxed);
}

double FApp::GetCurrentTime()
{
    return CurrentTime.load(std::memory_order_relaxed);
}

void FApp::SetCurrentTime(double Seconds)
{
    CurrentTime.store(Seconds, std::memory_order_relaxed);
}
