#pragma once
// Base of every modal window: shown by activating its node, hidden by deactivating it after a
// short delay, with an optional dimmed backdrop that fades in. Keeps the session's active-dialog
// record and pauses colouring input while open.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Image;
}

namespace game::dialogs {

class DialogManager : public engine::Component {
public:
    static constexpr float kBackdropAlpha = 0.5f;
    static constexpr double kBackdropFadeSeconds = 0.25;
    static constexpr double kHideDelaySeconds = 0.05;

    engine::Ref<engine::ui::Image> backImage;
    engine::Color _initColor;
    bool isActive = false;
    engine::Event<> onRightButtonClick;

    void Awake() override { InitDialog(); }

    virtual void InitDialog();
    virtual void ShowDialog();
    virtual void CloseDialog();
    virtual void HideDialog();
    virtual void OnRightButtonCLick();

    void CloseDialogInstantly();
    void OnRightButtonClickDontHide();
    void OnRightButtonClickWithoutSound();
    void OnRightButtonClickDontHideWithoutSound();
    void PlayClick();

    // A hide has been asked for and the node is still shown.
    bool hidePending() const;

protected:
    // The end of every hide path: node off, record cleared, colouring resumed, backdrop restored.
    void FinishHide();

private:
    engine::Routine HideAfterDelay();
    void CancelPendingHide();
    void StopBackdrop();

    engine::RoutineHandle hideRoutine_;
};

}  // namespace game::dialogs
