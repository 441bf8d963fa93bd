// USceneCaptureComponent: the settings every scene capture shares: when it captures, how far
// it sees. The engine captures during its frame, after the world has ticked: every frame while
// bCaptureEveryFrame, else after the component moved while bCaptureOnMovement, and only while
// the component is active.
#pragma once

#include "Components/SceneComponent.h"

enum ESceneCaptureSource : uint8
{
    SCS_SceneColorHDR,
    SCS_SceneColorHDRNoAlpha,
    SCS_FinalColorLDR,
    SCS_SceneColorSceneDepth,
    SCS_SceneDepth,
    SCS_DeviceDepth,
    SCS_Normal,
    SCS_BaseColor,
    SCS_FinalColorHDR,
};

enum ESceneCaptureCompositeMode : uint8
{
    SCCM_Overwrite,
    SCCM_Additive,
    SCCM_Composite,
};

enum EDetailMode : uint8
{
    DM_Low,
    DM_Medium,
    DM_High,
    DM_Epic,
};

class USceneCaptureComponent : public USceneComponent
{
    GENERATED_BODY(USceneCaptureComponent, USceneComponent)

public:
    USceneCaptureComponent();
    explicit USceneCaptureComponent(const FObjectInitializer& ObjectInitializer);

    bool bCaptureEveryFrame = true;
    bool bCaptureOnMovement = true;
    // Centimetres; not positive: the renderer's far clip.
    float MaxViewDistanceOverride = -1.0f;
    // Kept for the settings it names: every capture draws all it sees.
    EDetailMode DetailMode = DM_Low;

    // Renders the capture now, whatever its settings say.
    virtual void CaptureScene() {}
    // The engine's per-frame step: captures when the settings above ask for it.
    void UpdateSceneCaptureForFrame();

private:
    FTransform LastCaptureTransform;
    bool bHasCaptured = false;
};
