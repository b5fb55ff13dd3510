/*
 * Whether the prompt may appear depends on a stored "never" key and on how far the started-picture
 * count has moved since the last show. Each show stores the current count, which restarts that
 * distance whatever button is pressed.
 */
#include "game/dialogs/FeedbackDialog.h"

#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/configs/AppDataConfig.h"
#include "game/utils/CommonStrings.h"

namespace game::dialogs {

using engine::Log;
using engine::Preferences;
using utils::CommonStrings;

bool FeedbackDialog::CanShowDialog() const {
    if (Preferences::HasKey(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY)) {
        Log::Info(std::string(TAG) + "Can't show - Never show.");
        return false;
    }
    const int64_t s = StartedItems();
    const int64_t p = Preferences::GetInt(CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY, 0);
    // With 0 stored, two started pictures are enough. If that show stores 2, a count of 5 is
    // refused (3 < 4) and 6 is accepted.
    const int64_t needed = p == 0 ? kFirstDifference : kNextDifference;
    // The distance is absolute, so a falling count qualifies too: 6 stored and 2 now gives 4.
    if (std::llabs(s - p) < needed) {
        Log::Info(std::string(TAG) + "Can't show - Not enough started items.");
        return false;
    }
    Log::Info(std::string(TAG) + "Can show.");
    return true;
}

void FeedbackDialog::ShowDialog() {
    // The slide is prepared before the node turns on and played only once it is shown.
    PrepareSlideIn();
    DialogManager::ShowDialog();
    Preferences::SetInt(CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY, StartedItems());
    SlideIn();
}

void FeedbackDialog::OnReviewClick() {
    // CanShowDialog tests only that the key exists, not its value. It is stored even when no
    // address can be opened.
    Preferences::SetInt(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY, 1);
    CloseDialog();
    if (openUrl && appData) openUrl(appData->AppReviewMarketUrl());
}

void FeedbackDialog::OnNeverClick() {
    Preferences::SetInt(CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY, 1);
    CloseDialog();
}

// Nothing to store: the count saved by ShowDialog already postpones the next prompt.
void FeedbackDialog::OnLaterClick() { CloseDialog(); }

}  // namespace game::dialogs
