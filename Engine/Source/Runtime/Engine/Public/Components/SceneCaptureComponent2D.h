// USceneCaptureComponent2D: a camera that renders the world into a render target: from its
// place in the world, looking along its X axis with FOVAngle, into TextureTarget. Without a
// target or a renderer capturing does nothing.
#pragma once

#include "Camera/CameraTypes.h"
#include "Components/SceneCaptureComponent.h"

class UTextureRenderTarget2D;
struct FSceneView;

class USceneCaptureComponent2D : public USceneCaptureComponent
{
    GENERATED_BODY(USceneCaptureComponent2D, USceneCaptureComponent)

public:
    USceneCaptureComponent2D();
    explicit USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer);

    ECameraProjectionMode::Type ProjectionType = ECameraProjectionMode::Perspective;
    // Horizontal field of view in degrees.
    float FOVAngle = 90.0f;
    // Width of an orthographic view in centimetres; kept for its setting, see ProjectionType.
    float OrthoWidth = 512.0f;
    UTextureRenderTarget2D* TextureTarget = nullptr;
    // Kept for the settings they name: a capture always holds the final 8-bit picture and
    // overwrites the target.
    ESceneCaptureSource CaptureSource = SCS_SceneColorHDR;
    ESceneCaptureCompositeMode CompositeMode = SCCM_Overwrite;

    void CaptureScene() override;
    // The view this capture renders from now.
    FSceneView GetCaptureView() const;
};
