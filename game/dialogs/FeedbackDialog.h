#pragma once
// The review nudge of the menu: once two pictures have been started, and again after every four
// more, it offers the store page, "never" or "later". Review and never end it for good.
#include <functional>
#include <string>

#include "game/dialogs/SlideInDialog.h"

namespace game::configs {
struct AppDataConfig;
}

namespace game::dialogs {

class FeedbackDialog : public SlideInDialog {
public:
    static constexpr const char* TAG = "[Feedback Dialog] ";
    static constexpr int kFirstDifference = 2;
    static constexpr int kNextDifference = 4;

    // Wired by the builder: the number of pictures with saved progress, where addresses go and
    // the configuration with this app's store page (read when used).
    std::function<int()> startedItemsCount;
    std::function<void(const std::string&)> openUrl;
    const configs::AppDataConfig* appData = nullptr;

    bool CanShowDialog() const;
    void ShowDialog() override;
    void OnReviewClick();
    void OnNeverClick();
    void OnLaterClick();

private:
    int StartedItems() const { return startedItemsCount ? startedItemsCount() : 0; }
};

}  // namespace game::dialogs
