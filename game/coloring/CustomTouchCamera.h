#pragma once
// The colouring scene's camera: zoom limits from the picture's size and the device class, the
// picture kept clear of the top inset and the bottom panel (the viewport sits above the panel),
// clicks turned into taps in world space, long taps into long-tap events, the pipette's drag
// scrolling at the screen edges, and the animated zoom-out. Screen points are pixels from the top
// left; the edge areas are measured from the bottom, as their formulas are.
//
// The camera is clamped to its limits exactly (no over-drag), after a screen resize included.
#include <functional>

#include "engine/core/Event.h"
#include "game/coloring/TouchCamera.h"

namespace game::coloring {

class ICameraUiBounds;

using OnTapEvent = engine::Event<engine::Vec2, float>;             // world point, pick offset
using OnLongTapEvent = engine::Event<engine::Vec2>;                // screen point
using OnLongTapStartEvent = engine::Event<engine::Vec2, float>;    // screen point, zoom factor
using OnLongTapProgressEvent = engine::Event<float>;               // 0 to 1
using UpdateZoomEvent = engine::Event<float>;                      // zoom feedback value
using ScreenPointEvent = engine::Event<engine::Vec2>;

class CustomTouchCamera : public TouchCamera {
public:
    static constexpr float TapOffset = 0.11f;
    static constexpr float EdgeScrollStep = 0.2f;  // world units per update
    static constexpr float CameraZ = -30;

    engine::Vec2 initBoundariesMin, initBoundariesMax;
    float initOffsetY = 0;
    float topBoundaryPx = 0, botBoundaryPx = 0;
    float leftEdgeAreaColoring = 0, rightEdgeAreaColoring = 0, topEdgeAreaColoring = 0, botEdgeAreaColoring = 0;
    bool isLongTapDrag = false;
    bool ignoreSpring = false;
    // Whether the pipette is on (the scene's pipette manager answers); unset, it is off.
    std::function<bool()> pipetteManager;

    OnTapEvent onTap;
    OnLongTapEvent onLongTap;
    OnLongTapStartEvent onLongTapStart;
    OnLongTapProgressEvent onLongTapProgress;
    UpdateZoomEvent updateZoomAction;
    engine::Event<bool> updateZoomButton;  // the zoom-out button shown or hidden
    ScreenPointEvent onPinchStart, onPinchUpdate, onDragStart, onDragUpdate;

    void Awake() override;
    void OnDestroy() override;

    // Picture size in world units. The viewport and the margins come from ui (none: the whole
    // screen, no margins); the camera starts fully zoomed out.
    void Init(const ICameraUiBounds* ui, float width, float height, std::function<bool()> isPipetteActive = {});
    // Margins, viewport and zoom limits again for the current screen, keeping the zoom factor.
    void Relayout();

    void CamPosLimits(float size, engine::Vec2& min, engine::Vec2& max) const override;
    float GetOffsetByOrthoSize(float size) const;
    engine::Vec3 StartPosition() const;
    void UpdateNumbersZoom();
    void ShowZoomButton();
    float GetScaleFactor() const;
    void DoZoomOut();
    void FinishColoring();
    // Drag and pinch state cleared, camera at the start position fully zoomed out, enabled.
    void RefreshCamera();
    void StopLongTap();
    // Moves the camera a step toward the finger's side when it is near a screen edge.
    bool MoveCameraIfEdgeScreenHasTouched(engine::Vec2 screen);
    bool IsPipetteActive() const { return pipetteManager && pipetteManager(); }

    const ICameraUiBounds* uiBounds() const { return ui_; }

protected:
    float overdragMargin() const override { return 0; }
    bool springEnabled() const override { return !ignoreSpring; }
    void OnZoomChanged() override;
    void OnClick(engine::Vec2 position, bool isDoubleClick, bool isLongTap) override;
    void OnLongTapProgress(float progress, engine::Vec2 position) override;
    void OnLongTapStop() override;
    void OnDragStart(engine::Vec2 position, bool isLongTap) override;
    void OnDragUpdate(engine::Vec2 dragStart, engine::Vec2 position, engine::Vec2 correctionOffset) override;
    void OnDragStop(engine::Vec2 position, engine::Vec2 momentum) override;
    void OnPinchStart(engine::Vec2 center, float distance) override;
    void OnPinchUpdate(const PinchUpdateData& data) override;

private:
    void ZoomOutTween();
    void RaiseLongTap(engine::Vec2 screen);

    const ICameraUiBounds* ui_ = nullptr;
    float width_ = 0, height_ = 0;
    bool initialised_ = false;
    bool longTapRaised_ = false;  // this press already raised its long tap
    int zoomButtonShown_ = -1;    // -1 before the first report
    engine::EventHandlerId resizeHandler_ = 0;
};

}  // namespace game::coloring
