/*
 * Turns the settings preset into load and show scripts for the scripted base, then runs the
 * full-screen test ad by polling. Opening the panel stores the ad and the time and posts a tick to
 * ServiceQueue; each tick posts the next until the ad closes. The panel's state is not stored but
 * worked out by panel() from the ad, the opening time and the clock. Both the tick and the drawing
 * code call it, so what is shown and what can be pressed follow the same rules.
 */
#include "engine/services/DesktopAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/services/ScriptedAd.h"
#include "engine/services/ServiceQueue.h"
#include "engine/ui/TextPainter.h"

namespace engine {

// A negative testAdSeconds counts as 0, so the count is already over when the panel opens.
DesktopAdNetwork::DesktopAdNetwork(const ServicesSettings& s, bool autoClose)
    : seconds_(std::max(0.0, s.testAdSeconds)), autoClose_(autoClose), closeEarly_(s.adsPreset == "close-early") {
    SetInitLatency(s.adInitSeconds);
    SetBannerHeight(s.bannerHeight);
    SetPauseAppAroundFullScreen(s.pauseAppAroundAds);
    SetAdapters({{"DesktopTestAds", true, "Ready"}});
    SetAdSourceName("DesktopTestAds");
    if (s.testAdPaidMicros > 0) SetPaidValue(AdValue{s.testAdPaidMicros, "USD"});
    // Every preset except "nofill" fills, including an unknown one, which only adds the warning
    // below.
    const bool fill = s.adsPreset != "nofill";
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
        SetDefaultLoad(f, fill ? AdLoadScript::Fill(s.adLoadSeconds) : AdLoadScript::NoFill({3, "No fill."}, s.adLoadSeconds));
    // "close-early" also gets the manual script; it acts through closeEarly_, which Tick reads
    // only when autoClose_ is set.
    const AdShowScript show = s.adsPreset == "fail-open" ? AdShowScript::FailToOpen({0, "Test ad failed to open."})
                                                         : AdShowScript::Manual();
    SetDefaultShow(AdFormat::Interstitial, show);
    SetDefaultShow(AdFormat::Rewarded, show);
    if (s.adsPreset != "fill" && s.adsPreset != "nofill" && s.adsPreset != "fail-open" && s.adsPreset != "close-early")
        Log::Warning("[Ad Network] Unknown ads preset \"" + s.adsPreset + "\"; ads fill");
}

// Gives the input back if the network goes away with a panel still up, since OnPanelClosed would
// then not do it.
DesktopAdNetwork::~DesktopAdNetwork() {
    if (panelAd_) Input::SetCaptured(false);
}

void DesktopAdNetwork::OnPanelOpened(ScriptedAd& ad) {
    // The shared pointer keeps the ad alive while its panel is up, even if the caller drops its
    // own.
    panelAd_ = std::static_pointer_cast<ScriptedAd>(ad.shared_from_this());
    openedAt_ = Time::UnscaledNow();
    // The panel covers the app: its touches and the back key are the panel's alone.
    Input::SetCaptured(true);
    Log::Info(std::string("[Ad Network] Test ad shown: ") + AdFormatName(ad.format()));
    // A weak pointer lets a queued tick outlive the network: it then finds nothing to lock and the
    // chain ends.
    std::weak_ptr<ScriptedAdNetwork> weak = weak_from_this();
    ServiceQueue::Post([weak] {
        if (auto self = std::static_pointer_cast<DesktopAdNetwork>(weak.lock())) self->Tick();
    });
}

void DesktopAdNetwork::OnPanelClosed(ScriptedAd& ad) {
    // An ad that does not own the panel must not release the input captured for the one that does.
    if (panelAd_.get() != &ad) return;
    panelAd_.reset();
    Input::SetCaptured(false);
    Log::Info(std::string("[Ad Network] Test ad closed: ") + AdFormatName(ad.format()));
}

// With seconds_ 5 and 3.2 s elapsed, secondsLeft is 1.8 and an interstitial cannot be closed yet;
// from 5 s on it is 0 and closing is enabled.
DesktopAdNetwork::Panel DesktopAdNetwork::panel() const {
    Panel p;
    if (!panelAd_ || !panelAd_->open()) return p;
    p.visible = true;
    p.format = panelAd_->format();
    const double elapsed = Time::UnscaledNow() - openedAt_;
    p.secondsLeft = std::max(0.0, seconds_ - elapsed);
    p.rewardEarned = panelAd_->rewarded();
    p.closeEnabled = p.format == AdFormat::Rewarded || p.secondsLeft <= 0;
    return p;
}

// Runs once a frame while the panel is up.
void DesktopAdNetwork::Tick() {
    if (!panelAd_ || !panelAd_->open()) return;
    const Panel p = panel();
    // OnPanelClosed resets panelAd_, so this copy keeps the ad valid throughout the UserCloses
    // call below.
    auto ad = panelAd_;
    bool close = false;
    // Granted by the first tick that finds the count over. p was taken before the grant, so an
    // automatic close has to be decided here, in the same tick.
    if (p.format == AdFormat::Rewarded && p.secondsLeft <= 0 && !p.rewardEarned) {
        ad->GrantReward();
        if (autoClose_) close = true;
    } else if (autoClose_) {
        // With seconds_ 6, "close-early" closes a rewarded ad at 3 s left, before any reward. With
        // seconds_ 0 the branch above comes first and the reward is granted.
        close = p.secondsLeft <= 0 || (closeEarly_ && p.format == AdFormat::Rewarded && p.secondsLeft <= seconds_ / 2);
    }
    if (p.closeEnabled && !close) {
        if (Input::CapturedKeyDown(Key::Back)) close = true;
        const Rect r = CloseButtonRect();
        // Only a touch that begins inside the square counts; one dragged into it does not close
        // the ad.
        for (const Touch& t : Input::CapturedTouches())
            if (!t.synthetic && t.phase == TouchPhase::Began && r.Contains(t.position)) close = true;
    }
    if (close) {
        ad->UserCloses();
        return;
    }
    std::weak_ptr<ScriptedAdNetwork> weak = weak_from_this();
    ServiceQueue::Post([weak] {
        if (auto self = std::static_pointer_cast<DesktopAdNetwork>(weak.lock())) self->Tick();
    });
}

// A 1080-pixel-wide screen gives side 108 and margin 43.2, so the square starts at x 928.8, y
// 43.2. Below 240 pixels the side stays at 24.
Rect DesktopAdNetwork::CloseButtonRect() const {
    const float side = std::max(24.0f, float(Screen::Width()) * 0.1f);
    const float margin = side * 0.4f;
    return Rect(float(Screen::Width()) - side - margin, margin, side, side);
}

Rect DesktopAdNetwork::BannerRect() const {
    auto b = banner();
    if (!b || !b->visible()) return Rect(0, 0, 0, 0);
    const float h = float(b->HeightInPixels());
    return Rect(0, float(Screen::Height()) - h, float(Screen::Width()), h);
}

// The banner goes first because the panel then fills the whole frame over it. The banner and the
// close button are placed in Screen pixels and the rest in frame pixels, so they line up when both
// sizes match.
void DesktopAdNetwork::Draw(Image& frame) const {
    const Rect bar = BannerRect();
    if (bar.width > 0) {
        frame.FillRect(int(bar.x), int(bar.y), int(bar.width), int(bar.height), Color32(40, 110, 200, 255));
        frame.FillRect(int(bar.x), int(bar.y), int(bar.width), 4, Color32(20, 60, 120, 255));
        ui::TextPainter::DrawCentered(frame, "Test banner", bar.center(), std::max(10, int(bar.height * 0.3f)),
                                      Color32(235, 240, 250, 255));
    }
    const Panel p = panel();
    if (!p.visible) return;
    const int w = frame.width(), h = frame.height();
    frame.FillRect(0, 0, w, h, p.format == AdFormat::Rewarded ? Color32(30, 60, 35, 255) : Color32(30, 30, 60, 255));
    // Countdown bar across the middle: full at the start, empty at the end.
    const double share = seconds_ > 0 ? p.secondsLeft / seconds_ : 0;
    // On a 1080x1920 frame the bar is 864 by 32, starting at x 108; with 2 of 5 s left, share is
    // 0.4 and 345 pixels are filled.
    const int barW = int(w * 0.8), barH = std::max(8, h / 60);
    frame.FillRect(w / 10, h / 2, barW, barH, Color32(80, 80, 80, 255));
    frame.FillRect(w / 10, h / 2, int(barW * share), barH, Color32(240, 200, 60, 255));
    if (p.rewardEarned) frame.FillRect(w / 2 - barH, h / 2 + barH * 2, barH * 2, barH * 2, Color32(90, 220, 90, 255));
    const int titleSize = std::max(12, h / 18), textSize = std::max(10, h / 40);
    const Color32 white(240, 240, 240, 255);
    ui::TextPainter::DrawCentered(frame, "TEST AD", {w * 0.5f, h * 0.36f}, titleSize, white, true);
    ui::TextPainter::DrawCentered(frame, p.format == AdFormat::Rewarded ? "Rewarded video" : "Interstitial",
                                  {w * 0.5f, h * 0.43f}, textSize, white);
    // Rounded up, so 4.2 s left reads "5 s" and "0 s" is never shown.
    std::string status = p.secondsLeft > 0 ? std::to_string(int(std::ceil(p.secondsLeft))) + " s"
                         : p.format == AdFormat::Rewarded ? (p.rewardEarned ? "Reward earned" : "Close to skip")
                                                          : "Close the ad";
    ui::TextPainter::DrawCentered(frame, status, {w * 0.5f, h * 0.5f + barH * 6.0f}, textSize, white);
    const Rect r = CloseButtonRect();
    const Color32 c = p.closeEnabled ? Color32(240, 240, 240, 255) : Color32(100, 100, 100, 255);
    frame.FillRect(int(r.x), int(r.y), int(r.width), int(r.height), c);
    const int n = int(r.width);
    // For n = 100, i runs from 20 to 79. The second dot is centred on column n - 1 - i, mirroring
    // the first, so the two diagonals cross.
    for (int i = n / 5; i < n - n / 5; ++i) {  // the cross
        frame.FillRect(int(r.x) + i - 1, int(r.y) + i - 1, 3, 3, Color32(30, 30, 30, 255));
        frame.FillRect(int(r.x) + n - i - 2, int(r.y) + i - 1, 3, 3, Color32(30, 30, 30, 255));
    }
}

}  // namespace engine
