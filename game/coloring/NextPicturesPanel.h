#pragma once
// The finish screen's panel of next pictures. The player pulls it up from the bottom panel: it
// follows the finger between its shut place and the open one, and on release snaps open or shut
// (a short pull goes back to where it was). While shut it shakes its content every few seconds as
// a hint. Tablets lay the pictures out in square cells of a fixed column count.
//
// Positions of the panel are its pivot in UI space (screen pixels from the bottom left), like the
// pointer's; its tweens move its anchored position.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
class Canvas;
class GridLayoutGroup;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class FinishScreenManager;

class NextPicturesPanel : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
public:
    static constexpr float kDragThresholdShare = 0.1f;  // of the screen height
    static constexpr float kShakeHeight = 20;
    static constexpr double kShakeUpSeconds = 0.1;
    static constexpr double kShakeDownSeconds = 0.2;
    static constexpr int kTabletColumns = 3;

    // What a release does.
    enum class Snap { None, Show, Hide };
    // d: the pointer's travel from the press (up positive); far when |d| is beyond the threshold.
    static Snap SnapFor(float d, float threshold, bool open);
    // The side of a square cell when columns share the width.
    static float CellSide(float width, const engine::ui::Padding& padding, float spacingX, int columns);

    engine::Ref<FinishScreenManager> finishScreenManager;
    // Marks the open place: the panel's pivot goes to its pivot.
    engine::Ref<engine::ui::RectTransform> showingPosition;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::Image> arrow;
    // The content that shakes.
    engine::Ref<engine::ui::RectTransform> holder;
    engine::Ref<engine::ui::RectTransform> moreInMenu;
    engine::Ref<engine::ui::GridLayoutGroup> previewsGrid;
    float timeToMovePanel = 0.6f;
    float timeBettweenShake = 5;

    bool wasInitialized = false;
    bool wasPanelShown = false;
    float dragThreshold = 0;
    float targetPosY = 0;
    float heightPanel = 0;
    engine::Vec2 startPos;
    // The shut place (UI space and local) and size, recorded by Init.
    engine::Vec2 initPos() const { return initPos_; }
    engine::Vec2 initLocalPos() const { return initLocalPos_; }
    // The panel's pivot in UI space now.
    engine::Vec2 UiPosition() const;
    // Shakes done since the panel was created.
    int shakeCount() const { return shakes_; }

    void Init();
    void ShowPanel();
    void HidePanel();
    void HidePanelImmediately();
    // The bottom panel moved (the banner came or went): the panel goes shut and takes its new
    // place as the shut one.
    void Rebase();
    void DoShake();
    void StopShake();
    void SetPreviewsGridForTablet(int columns);

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ui::RectTransform* rect() const;
    float Scale() const;
    // The anchored y that puts the pivot at UI y.
    float AnchoredYFor(float uiY) const;
    void KillTweens();
    engine::Routine Shake();

    engine::Vec2 initLocalPos_, initPos_, initSize_, initHolderAnchPos_;
    engine::RoutineHandle shake_;
    engine::EventHandlerId showed_{};
    bool subscribed_ = false;
    int shakes_ = 0;
};

}  // namespace game::coloring
