#pragma once
// "Rate us" with one to five stars: one to three stars lead to an e-mail to the makers, four and
// five to the store page. No choice is stored; every show starts again from the stars.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace game::configs {
struct AppDataConfig;
}

namespace game::dialogs {

class StarsStage;

class RateUsDialog : public DialogManager {
public:
    static constexpr double kStageFadeSeconds = 0.1;
    // Stars below this index (one to three stars) ask for an e-mail.
    static constexpr int kFirstStoreStar = 3;

    engine::Ref<StarsStage> starsPanel;
    engine::Ref<engine::ui::CanvasGroup> rateUsStage;
    engine::Ref<engine::ui::CanvasGroup> emailStage;
    engine::Ref<engine::ui::Text> rateUsText;

    // Wired by the builder: where addresses go, and the configuration with the app's name, the
    // feedback address and the store page (read when used).
    std::function<void(const std::string&)> openUrl;
    const configs::AppDataConfig* appData = nullptr;

    void ShowDialog() override;
    void OnStarClick(int starId);
    void OnSendEmailButtonClick();
    void OnGoToMarket();
    void OnNeverButtonClick();
    void OnLaterButtonClick();
    virtual void OnBackClick();

    // "mailto:" + address + "?subject=" + e(product name) + "&body=" + e(comment + "\r\n").
    std::string EmailUrl() const;
    // UTF-8 percent-encoding with spaces as "%20" and a plus sign as "%2B".
    static std::string MyEscapeURL(const std::string& text);

private:
    void SendEmail();
    void Reveal(int starId);
    bool filling_ = false;
};

}  // namespace game::dialogs
