/*
 * Decides whether the posting prompt may appear, shows it and keeps its cards moving.
 * CanShowDialog reads the stored preferences that ShowDialog and OnNeverClick write, so each
 * showing or refusal affects later checks. The card loop starts only once the slide-in has ended.
 */
#include "game/dialogs/TikTokDialog.h"

#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/dialogs/TikTokDialogImage.h"
#include "game/utils/CommonStrings.h"
#include "game/utils/Pathes.h"

namespace game::dialogs {

using engine::Log;
using engine::Preferences;
using utils::CommonStrings;

bool TikTokDialog::CanShowDialog() const {
    if (!engine::Files::IsFile(utils::Pathes::GetPathToShareVideo())) {
        Log::Warning(std::string(TAG) + "Can't show - No share video.");
        return false;
    }
    if (Preferences::HasKey(CommonStrings::NEVER_SHOW_TIKTOK_DIALOG_KEY)) {
        Log::Info(std::string(TAG) + "Can't show - Never show.");
        return false;
    }
    if (Preferences::HasKey(CommonStrings::TIKTOK_KEY)) {
        // In 64 bits: a difference of two ints does not fit an int.
        const int64_t finishes = Preferences::GetInt(CommonStrings::FINISH_COUNTER_KEY, 0);
        const int64_t shownAt = Preferences::GetInt(CommonStrings::TIKTOK_KEY, 0);
        // Shown at finish 5, the prompt is refused at 8 (difference 3) and allowed at 9
        // (difference 4). The absolute value also lets it through when the counter has dropped
        // that far.
        if (std::llabs(finishes - shownAt) > kFinishesBetween) {
            Log::Info(std::string(TAG) + "Can show.");
            return true;
        }
        Log::Info(std::string(TAG) + "Can't show - Not enough count.");
        return false;
    }
    const int p = currentProgress ? currentProgress() : 0;
    // Strictly greater: 24 percent is refused, 25 is enough. Without currentProgress the value is
    // 0, so the first showing is refused.
    const bool can = p > kFirstShowProgress;
    Log::Info(std::string(TAG) + (can ? "Can first show - Progress = " : "Can't first show - Progress = ") +
              std::to_string(p));
    return can;
}

void TikTokDialog::ShowDialog() {
    PrepareSlideIn();
    DialogManager::ShowDialog();
    // Stores the finish count of this showing; the key's mere presence also ends the first-showing
    // rule.
    Preferences::SetInt(CommonStrings::TIKTOK_KEY, Preferences::GetInt(CommonStrings::FINISH_COUNTER_KEY, 0));
    engine::Ref<TikTokDialog> self(this);
    SlideIn([self] {
        auto* d = self.get();
        if (!d || !d->node()->activeInHierarchy()) return;
        // A loop left from an earlier showing is stopped, or two would pulse the cards at once.
        if (d->cards_.Valid()) d->StopRoutine(d->cards_);
        d->cards_ = d->StartRoutine(d->AnimateCards());
    });
}

engine::Routine TikTokDialog::AnimateCards() {
    // Repeats until the dialog's node goes inactive, which ends the routine.
    for (;;) {
        // This pause also keeps the loop from spinning without a wait when there are no cards.
        // Three cards make a round of 1 + 3 * 3 = 10 seconds.
        co_await engine::Wait::Seconds(kCardPause);
        for (size_t i = 0; i < images.size(); ++i) {
            if (auto* card = images[i].get()) card->DoAnimation(kCardSeconds);
            co_await engine::Wait::Seconds(kCardSeconds);
        }
    }
}

void TikTokDialog::OnLaterClick() { CloseDialog(); }

void TikTokDialog::OnNeverClick() {
    Preferences::SetInt(CommonStrings::NEVER_SHOW_TIKTOK_DIALOG_KEY, 1);
    CloseDialog();
}

void TikTokDialog::OnPostClick() {
    CloseDialog();
    if (postVideo) postVideo();
}

}  // namespace game::dialogs
