// The bare renderer on llvmpipe: a synthetic level of about 50,000 triangles in view, drawn as
// the main 1280 x 720 view and as 256 x 256 camera captures read back to memory. No engine
// objects: what these cost is the floor under every frame the simulator draws.
//
// The three-capture pair answers whether captures should render on parallel EGL contexts (one
// renderer per thread, sharing the process's display) rather than one after another on one.
#include "Renderer.h"

#include <benchmark/benchmark.h>

#include <barrier>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr int32 GroundCells = 64;
constexpr int32 PropRings = 8;
constexpr int32 PropSegments = 12;
constexpr int32 PropCount = 220;

void AddVertex(FMeshData& Mesh, const FVector& Position, const FVector& Normal, const FVector2D& UV)
{
    Mesh.Vertices.Add({Position, Normal, UV, FColor::White});
}

// A flat grid of GroundCells squared cells, 20,000 units a side, facing up.
FMeshData MakeGround()
{
    FMeshData Mesh;
    const float Cell = 20000.f / GroundCells;
    for (int32 Row = 0; Row <= GroundCells; ++Row)
    {
        for (int32 Column = 0; Column <= GroundCells; ++Column)
        {
            AddVertex(Mesh, FVector(Row * Cell, Column * Cell - 10000.f, 0.f), FVector::UpVector,
                      FVector2D(static_cast<float>(Column), static_cast<float>(Row)));
        }
    }
    for (int32 Row = 0; Row < GroundCells; ++Row)
    {
        for (int32 Column = 0; Column < GroundCells; ++Column)
        {
            const uint32 A = Row * (GroundCells + 1) + Column;
            const uint32 B = A + GroundCells + 1;
            // Clockwise seen from above: +X is up the screen, +Y to the right.
            for (uint32 Index : {B, B + 1, A + 1, B, A + 1, A})
            {
                Mesh.Indices.Add(Index);
            }
        }
    }
    return Mesh;
}

// A UV sphere of radius 1: PropRings x PropSegments x 2 triangles.
FMeshData MakeProp()
{
    FMeshData Mesh;
    for (int32 Ring = 0; Ring <= PropRings; ++Ring)
    {
        const float Pitch = PI * Ring / PropRings - HALF_PI;
        for (int32 Segment = 0; Segment <= PropSegments; ++Segment)
        {
            const float Yaw = 2.f * PI * Segment / PropSegments;
            const FVector Normal(FMath::Cos(Pitch) * FMath::Cos(Yaw), FMath::Cos(Pitch) * FMath::Sin(Yaw),
                                 FMath::Sin(Pitch));
            AddVertex(Mesh, Normal, Normal,
                      FVector2D(static_cast<float>(Segment) / PropSegments, static_cast<float>(Ring) / PropRings));
        }
    }
    for (int32 Ring = 0; Ring < PropRings; ++Ring)
    {
        for (int32 Segment = 0; Segment < PropSegments; ++Segment)
        {
            const uint32 A = Ring * (PropSegments + 1) + Segment;
            const uint32 B = A + PropSegments + 1;
            for (uint32 Index : {A, B, B + 1, A, B + 1, A + 1})
            {
                Mesh.Indices.Add(Index);
            }
        }
    }
    return Mesh;
}

// An asphalt-and-stripe texture, so sampling costs what a road costs.
std::vector<uint8> MakeRoadTexture()
{
    std::vector<uint8> Bytes;
    for (int32 Y = 0; Y < 256; ++Y)
    {
        for (int32 X = 0; X < 256; ++X)
        {
            const bool bStripe = X >= 120 && X < 136 && (Y / 32) % 2 == 0;
            const uint8 Grey = bStripe ? 230 : static_cast<uint8>(70 + (X * 7 + Y * 13) % 23);
            Bytes.insert(Bytes.end(), {Grey, Grey, Grey, 255});
        }
    }
    return Bytes;
}

// The level as one renderer sees it: resources made on that renderer's context.
FRenderScene MakeScene(FRenderer& Renderer)
{
    FRenderScene Scene;
    Scene.Lighting.FogHalfDistance = 8000.f;
    const std::vector<uint8> Road = MakeRoadTexture();
    FDrawItem Ground;
    Ground.Mesh = Renderer.CreateMesh(MakeGround());
    Ground.Material.Texture = Renderer.CreateTexture(256, 256, Road.data(), true, true);
    Scene.Items.Add(Ground);

    const FRenderHandle Prop = Renderer.CreateMesh(MakeProp());
    for (int32 Index = 0; Index < PropCount; ++Index)
    {
        // A field ahead of the camera, inside a 90-degree view: every triangle is in view.
        const float Distance = 600.f + (Index % 20) * 350.f;
        const float Side = ((Index / 20) - 5.f) / 6.f * Distance * 0.8f;
        FDrawItem Item;
        Item.Mesh = Prop;
        Item.LocalToWorld = FTransform(FRotator(0, Index * 17.f, 0), FVector(Distance, Side, 60.f), FVector(60.f));
        Item.Material.BaseColor = FLinearColor(0.2f + (Index % 5) * 0.15f, 0.5f, 0.3f);
        Scene.Items.Add(Item);
    }
    return Scene;
}

FSceneView MakeView(float Yaw)
{
    FSceneView View;
    View.ViewToWorld = FTransform(FRotator(-5.f, Yaw, 0.f), FVector(0.f, 0.f, 150.f));
    View.FieldOfViewDegrees = 90.f;
    return View;
}

std::unique_ptr<FRenderer> MakeRenderer(int32 Width, int32 Height)
{
    FRendererSettings Settings;
    Settings.Width = Width;
    Settings.Height = Height;
    Settings.bOffscreen = true;
    return FRenderer::Create(Settings);
}

void ReportDrawn(benchmark::State& State, const FRenderer& Renderer)
{
    State.counters["items"] = static_cast<double>(Renderer.GetLastDrawnItemCount());
    State.counters["triangles"] = static_cast<double>(Renderer.GetLastDrawnTriangleCount());
}

// One capture's work: draw into its target and read the picture back.
void Capture(FRenderer& Renderer, const FRenderScene& Scene, const FSceneView& View, FRenderHandle Target,
             TArray<FColor>& Pixels)
{
    Renderer.RenderScene(Scene, View, Target);
    Renderer.ReadPixels(Target, Pixels);
}
} // namespace

static void BM_BareRenderer_View1280x720(benchmark::State& State)
{
    std::unique_ptr<FRenderer> Renderer = MakeRenderer(1280, 720);
    if (!Renderer)
    {
        State.SkipWithError("no OpenGL context");
        return;
    }
    const FRenderScene Scene = MakeScene(*Renderer);
    const FSceneView View = MakeView(0.f);
    for (auto _ : State)
    {
        Renderer->RenderScene(Scene, View, InvalidRenderHandle);
        Renderer->Present();
    }
    ReportDrawn(State, *Renderer);
}
BENCHMARK(BM_BareRenderer_View1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_BareRenderer_Capture256(benchmark::State& State)
{
    std::unique_ptr<FRenderer> Renderer = MakeRenderer(64, 64);
    if (!Renderer)
    {
        State.SkipWithError("no OpenGL context");
        return;
    }
    const FRenderScene Scene = MakeScene(*Renderer);
    const FSceneView View = MakeView(0.f);
    const FRenderHandle Target = Renderer->CreateRenderTarget(256, 256);
    TArray<FColor> Pixels;
    for (auto _ : State)
    {
        Capture(*Renderer, Scene, View, Target, Pixels);
        benchmark::DoNotOptimize(Pixels.GetData());
    }
    ReportDrawn(State, *Renderer);
}
BENCHMARK(BM_BareRenderer_Capture256)->Unit(benchmark::kMillisecond)->UseRealTime();

// Left, centre and right cameras, one after another on one context.
static void BM_BareRenderer_ThreeCaptures256_OneContext(benchmark::State& State)
{
    std::unique_ptr<FRenderer> Renderer = MakeRenderer(64, 64);
    if (!Renderer)
    {
        State.SkipWithError("no OpenGL context");
        return;
    }
    const FRenderScene Scene = MakeScene(*Renderer);
    FRenderHandle Targets[3];
    TArray<FColor> Pixels[3];
    for (FRenderHandle& Target : Targets)
    {
        Target = Renderer->CreateRenderTarget(256, 256);
    }
    const float Yaws[3] = {-20.f, 0.f, 20.f};
    for (auto _ : State)
    {
        for (int32 Camera = 0; Camera < 3; ++Camera)
        {
            Capture(*Renderer, Scene, MakeView(Yaws[Camera]), Targets[Camera], Pixels[Camera]);
        }
    }
}
BENCHMARK(BM_BareRenderer_ThreeCaptures256_OneContext)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same three cameras, each on its own thread with its own renderer and copy of the level;
// an iteration ends when all three pictures are in memory.
static void BM_BareRenderer_ThreeCaptures256_ThreeContexts(benchmark::State& State)
{
    const float Yaws[3] = {-20.f, 0.f, 20.f};
    // Workers wait at Start, capture, and arrive at Done; the main thread joins both.
    std::barrier Start(4);
    std::barrier Done(4);
    bool bStop = false;
    bool bReady[3] = {false, false, false};
    std::vector<std::thread> Workers;
    for (int32 Camera = 0; Camera < 3; ++Camera)
    {
        Workers.emplace_back(
            [&, Camera]
            {
                std::unique_ptr<FRenderer> Renderer = MakeRenderer(64, 64);
                const FRenderScene Scene = Renderer ? MakeScene(*Renderer) : FRenderScene();
                const FRenderHandle Target = Renderer ? Renderer->CreateRenderTarget(256, 256) : InvalidRenderHandle;
                bReady[Camera] = Renderer != nullptr;
                TArray<FColor> Pixels;
                Done.arrive_and_wait();
                for (;;)
                {
                    Start.arrive_and_wait();
                    if (bStop)
                    {
                        break;
                    }
                    if (Renderer)
                    {
                        Capture(*Renderer, Scene, MakeView(Yaws[Camera]), Target, Pixels);
                    }
                    Done.arrive_and_wait();
                }
            });
    }
    Done.arrive_and_wait();
    if (!bReady[0] || !bReady[1] || !bReady[2])
    {
        State.SkipWithError("no OpenGL context");
    }
    else
    {
        for (auto _ : State)
        {
            Start.arrive_and_wait();
            Done.arrive_and_wait();
        }
    }
    bStop = true;
    Start.arrive_and_wait();
    for (std::thread& Worker : Workers)
    {
        Worker.join();
    }
}
BENCHMARK(BM_BareRenderer_ThreeCaptures256_ThreeContexts)->Unit(benchmark::kMillisecond)->UseRealTime();
