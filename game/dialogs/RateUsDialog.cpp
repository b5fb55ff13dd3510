/*
 * Each show hides both answer stages and brings the stars back. A tap fills the stars in a
 * routine, whose final action reveals either the e-mail or the store stage. The buttons there open
 * an address and close the dialog. One flag blocks further taps from the first answer until the
 * next show.
 */
#include "game/dialogs/RateUsDialog.h"

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PercentEncoding.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/configs/AppDataConfig.h"
#include "game/dialogs/StarsStage.h"

namespace game::dialogs {

std::string RateUsDialog::MyEscapeURL(const std::string& text) { return engine::PercentEncoding::Encode(text); }

std::string RateUsDialog::EmailUrl() const {
    // Without a configuration the default values are used, so an address is still built.
    const configs::AppDataConfig app = appData ? *appData : configs::AppDataConfig{};
    // The subject and body are encoded because a space or "&" would break the query; the line
    // break becomes "%0D%0A".
    return "mailto:" + app.mailToFeedback + "?subject=" + MyEscapeURL(app.productName) +
           "&body=" + MyEscapeURL(engine::Localization::Get("Dialogs/RateUs/Comment") + "\r\n");
}

void RateUsDialog::ShowDialog() {
    // Without this reset, taps would be ignored from the second show on.
    filling_ = false;
    if (auto* s = starsPanel.get()) s->ShowStars();
    for (auto* stage : {rateUsStage.get(), emailStage.get()}) {
        if (!stage) continue;
        // A fade left from the last answer would raise the alpha again after it is set to 0.
        engine::Tweens::Kill(stage);
        stage->node()->SetActive(false);
        stage->SetAlpha(0);
    }
    if (auto* t = rateUsText.get()) t->SetTerm("Dialogs/RateUs/GooglePlay/MainText", {"Google Play"});
    DialogManager::ShowDialog();
}

void RateUsDialog::OnStarClick(int starId) {
    auto* stars = starsPanel.get();
    // One answer per show: taps while the stars fill are not a second answer.
    if (!stars || filling_) return;
    filling_ = true;
    engine::Ref<RateUsDialog> self(this);
    // The routine belongs to the stars' component, not to this dialog, hence the checked reference
    // in its action.
    stars->StartRoutine(stars->FillStarsAndDoAction(starId, [self, starId] {
        if (auto* d = self.get()) d->Reveal(starId);
    }));
}

void RateUsDialog::Reveal(int starId) {
    // Star ids count from 0: the third star is 2 and leads to the e-mail, the fourth is 3 and
    // leads to the store.
    auto* stage = (starId < kFirstStoreStar ? emailStage : rateUsStage).get();
    // Switched on while its alpha is still 0 from ShowDialog, so it appears only through the fade.
    // The stars are hidden even if the stage is missing.
    if (stage) stage->node()->SetActive(true);
    if (auto* s = starsPanel.get()) s->HideStars();
    if (stage) engine::Tweens::Fade(stage, 1.0f, kStageFadeSeconds);
}

void RateUsDialog::SendEmail() {
    if (openUrl) openUrl(EmailUrl());
}

void RateUsDialog::OnSendEmailButtonClick() {
    SendEmail();
    CloseDialog();
}

void RateUsDialog::OnGoToMarket() {
    // Needs both the opener and the configuration; otherwise the button only closes the dialog.
    if (openUrl && appData) openUrl(appData->AppReviewMarketUrl());
    CloseDialog();
}

void RateUsDialog::OnNeverButtonClick() { CloseDialog(); }

void RateUsDialog::OnLaterButtonClick() { CloseDialog(); }

void RateUsDialog::OnBackClick() {
    // The stars go at once, while the dialog itself stays for the short hide delay.
    if (auto* s = starsPanel.get())
        if (s->node()->activeSelf()) s->node()->SetActive(false);
    CloseDialog();
}

}  // namespace game::dialogs
