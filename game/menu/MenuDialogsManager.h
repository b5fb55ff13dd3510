#pragma once
// The menu's dialogs holder: the feedback prompt after 10 uninterrupted seconds of menu, and the
// in-app review asked for after a return from a picture.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game::dialogs {
class FeedbackDialog;
}

namespace game::menu {

class MenuDialogsManager : public engine::Component {
public:
    static inline engine::Ref<MenuDialogsManager> Instance;

    engine::Ref<engine::Component> communityDialog;
    engine::Ref<dialogs::FeedbackDialog> feedbackDialog;
    float timeToShowFeedbackDialog = 10;
    float reviewDelay = 0.5f;

    void SetInstance();
    void CheckingFeedbackTimer();
    void EnableFeedbackTimerIfCan();
    void ShowRateUsNativeDialog();
    bool feedbackTimerEnabled() const { return _isFeedbackTimerEnabled; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartDialogs();
    engine::Routine AskForReview();
    void EnableTimer();

    float _timeToShowFeedback = 0;
    bool _isFeedbackTimerEnabled = false;
    engine::EventHandlerId firstPassHandler_ = 0;
    bool subscribed_ = false;
};

}  // namespace game::menu
