#pragma once
// The invitation to post the finished picture's time-lapse video to the short-video app. Shown
// after a finish when a video was recorded: the first time once the picture is more than a
// quarter coloured, later only on the fourth finish after the last showing; never again after
// "never". While it is open its sample cards pulse one after another.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/dialogs/SlideInDialog.h"

namespace game::dialogs {

class TikTokDialogImage;

class TikTokDialog : public SlideInDialog {
public:
    static constexpr const char* TAG = "[TikTok Dialog] ";
    static constexpr int kFinishesBetween = 3;
    static constexpr int kFirstShowProgress = 24;
    static constexpr double kCardPause = 1;
    static constexpr float kCardSeconds = 3;

    std::vector<engine::Ref<TikTokDialogImage>> images;

    // Wired by the builder: the current picture's free-mode progress in percent, and the post of
    // the share video (ShareUtils::ShareToTikTok of the share video's path).
    std::function<int()> currentProgress;
    std::function<void()> postVideo;

    bool CanShowDialog() const;
    void ShowDialog() override;
    void OnLaterClick();
    void OnNeverClick();
    void OnPostClick();

private:
    engine::Routine AnimateCards();
    engine::RoutineHandle cards_;
};

}  // namespace game::dialogs
