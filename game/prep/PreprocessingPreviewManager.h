#pragma once
// The preparation tool's preview rig: the preview camera framed by hand. While a move is held the
// rig moves by moveStep world units at the end of every frame; while a zoom is held the camera's
// orthographic size changes by zoomStep a frame, never below minOrthographicSize.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/coloring/PreviewManager.h"
#include "game/prep/PreprocessingPreviewButton.h"

namespace game::prep {

class PreprocessingPreviewManager : public coloring::PreviewManager {
public:
    float moveStep = 0.01f;
    float zoomStep = 0.01f;
    float minOrthographicSize = 0.01f;
    engine::Vec3 resetPosition{0, 0, -20};
    float resetOrthographicSize = 5;

    engine::Ref<PreprocessingPreviewButton> upButton, downButton, rightButton, leftButton;
    engine::Ref<PreprocessingPreviewButton> zoomInButton, zoomOutButton;
    // The controller's preview render and numbers save.
    std::function<void()> makePreview;
    std::function<void()> saveNumbers;

    void MoveCameraUp() { StartMove({0, 1}); }
    void MoveCameraDown() { StartMove({0, -1}); }
    void MoveCameraRight() { StartMove({1, 0}); }
    void MoveCameraLeft() { StartMove({-1, 0}); }
    void StopMoveCamera() { moving_ = false; }
    void ZoomCamera() { StartZoom(-1); }
    void ZoomOutCamera() { StartZoom(1); }
    void StopZoomCamera() { zooming_ = false; }
    void ResetPreview();
    void SavePreview();
    // The orthographic size, kept at minOrthographicSize or above.
    void SetOrthographicSize(float size);

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartMove(engine::Vec2 direction);
    void StartZoom(float sign);
    engine::Routine MoveLoop();
    engine::Routine ZoomLoop();
    void Bind(const engine::Ref<PreprocessingPreviewButton>& button,
              void (PreprocessingPreviewManager::*down)(), void (PreprocessingPreviewManager::*up)());

    engine::Vec2 direction_{0, 0};
    float zoomSign_ = 0;
    bool moving_ = false, zooming_ = false;
    bool moveRunning_ = false, zoomRunning_ = false;
    engine::RoutineHandle moveRoutine_, zoomRoutine_;
    struct Binding {
        engine::Ref<PreprocessingPreviewButton> button;
        engine::EventHandlerId down = 0, up = 0;
    };
    std::vector<Binding> bindings_;
};

}  // namespace game::prep
