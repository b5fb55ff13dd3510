#pragma once
// Builds the rate-us dialog (app-wide, held by CommonUiManager) and the feedback and short-video
// prompts (held by the menu and the finish screen), as an editor's prefabs would be: backdrop,
// panel, texts, buttons bound to the dialog, and the back-key kind of each. Every dialog is built
// inactive. What a dialog does outside itself comes in as handlers; Game() gives the game's own.
#include <functional>
#include <string>

namespace engine {
class Node;
}
namespace game::common {
class CommonUiManager;
}
namespace game::configs {
struct AppDataConfig;
}
namespace game::dialogs {
class FeedbackDialog;
class RateUsDialog;
class TikTokDialog;
}  // namespace game::dialogs

namespace game::scenes {

class PromptDialogs {
public:
    struct Handlers {
        // Opens a web, mail or store address.
        std::function<void(const std::string&)> openUrl;
        // Pictures with saved progress (the feedback prompt's rule).
        std::function<int()> startedItemsCount;
        // The current picture's free-mode progress in percent (the short-video prompt's first show).
        std::function<int()> currentProgress;
        // Posts the share video to the short-video app, or shares it.
        std::function<void()> postVideo;
    };
    // The device's URL opener, the game manager's progress and the share utilities.
    static Handlers Game();

    // Into ui->rateUsDialog when ui is given. The configuration must outlive the dialog.
    static dialogs::RateUsDialog* BuildRateUsDialog(engine::Node* parent, common::CommonUiManager* ui,
                                                   const configs::AppDataConfig& app, const Handlers& handlers);
    static dialogs::FeedbackDialog* BuildFeedbackDialog(engine::Node* parent, const configs::AppDataConfig& app,
                                                       const Handlers& handlers);
    static dialogs::TikTokDialog* BuildTikTokDialog(engine::Node* parent, const Handlers& handlers);

    // Back closes each of them: rate-us through its OnBackClick, the prompts with CloseDialog.
    static void RegisterBackKeys();
};

}  // namespace game::scenes
