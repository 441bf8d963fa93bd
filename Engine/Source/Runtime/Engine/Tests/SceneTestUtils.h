// Worlds, meshes, fixtures and assertions shared by the scene, collision and asset tests.
#pragma once

#include "CoreUObject.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "Logging/LogSink.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace SceneTest
{
inline ::testing::AssertionResult VectorsNear(const FVector& Actual, const FVector& Expected, float Tolerance = 0.01f)
{
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Actual.ToString().ToUtf8() << ", expected "
                                         << Expected.ToString().ToUtf8();
}

inline ::testing::AssertionResult RotatorsNear(const FRotator& Actual, const FRotator& Expected,
                                               float Tolerance = 0.01f)
{
    if (Actual.Equals(Expected, Tolerance))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Actual.ToString().ToUtf8() << ", expected "
                                         << Expected.ToString().ToUtf8();
}

// A rooted world of its own; Release ends its play and lets the collector have it.
class FTestWorld
{
public:
    FTestWorld()
    {
        World = NewObject<UWorld>(nullptr, UWorld::StaticClass());
        World->AddToRoot();
    }
    ~FTestWorld()
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }
    FTestWorld(const FTestWorld&) = delete;
    FTestWorld& operator=(const FTestWorld&) = delete;
    UWorld* operator->() const { return World; }
    UWorld* Get() const { return World; }

private:
    UWorld* World = nullptr;
};

// A closed box centred on its origin, 12 triangles, outward normals per corner.
inline UStaticMesh* MakeBoxMesh(const FVector& HalfSize, bool bCollision)
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    FMeshData Data;
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        FRenderVertex& Vertex = Data.Vertices.Emplace_GetRef();
        Vertex.Position = FVector((Corner & 1) ? HalfSize.X : -HalfSize.X, (Corner & 2) ? HalfSize.Y : -HalfSize.Y,
                                  (Corner & 4) ? HalfSize.Z : -HalfSize.Z);
        Vertex.Normal = Vertex.Position.GetSafeNormal();
    }
    const uint32 Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& Face : Faces)
    {
        for (const uint32 Index : {Face[0], Face[1], Face[2], Face[0], Face[2], Face[3]})
        {
            Data.Indices.Add(Index);
        }
    }
    Mesh->AddSection(std::move(Data), 0);
    Mesh->bHasCollision = bCollision;
    return Mesh;
}

// The folder of the hand-written fixtures beside this file (a project folder: Content/...).
inline FString FixturesDir()
{
    return FString((std::filesystem::path(__FILE__).parent_path() / "Fixtures").string()) + TEXT("/");
}

// Makes the project folder another one while it lives.
class FScopedProjectDir
{
public:
    explicit FScopedProjectDir(const FString& Directory) : Previous(FPaths::ProjectDir())
    {
        FPaths::SetProjectDir(Directory);
    }
    ~FScopedProjectDir() { FPaths::SetProjectDir(Previous); }
    FScopedProjectDir(const FScopedProjectDir&) = delete;
    FScopedProjectDir& operator=(const FScopedProjectDir&) = delete;

private:
    FString Previous;
};

// Counts the errors and warnings logged while it lives.
struct FProblemCount
{
    FProblemCount()
    {
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString&) {
            Count += Verbosity <= ELogVerbosity::Warning ? 1 : 0;
        });
    }
    ~FProblemCount() { FLogSink::SetCapture({}); }
    FProblemCount(const FProblemCount&) = delete;
    FProblemCount& operator=(const FProblemCount&) = delete;
    int32 Count = 0;
};
} // namespace SceneTest
