/*
 * Animates one card's two counters and its scale. Start writes the start values, SetCounterText
 * keeps the shown number in _showsValue or _likesValue, and DoAnimation counts on from there, so
 * repeated pulses build on each other: 1000, 1250, 1562.
 */
#include "game/dialogs/TikTokDialogImage.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Node.h"
#include "engine/platform/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::dialogs {

namespace {

// The count at t of a count-up from a to b, in doubles so large counters keep their digits.
int Between(int64_t a, int64_t b, float t) {
    // The end returns b itself, so rounding cannot leave the count one short. Halfway from 1000 to
    // 1250 gives 1125.
    if (t >= 1) return static_cast<int>(b);
    const auto v = a + static_cast<int64_t>(std::floor(static_cast<double>(b - a) * t));
    return static_cast<int>(std::clamp(v, std::min(a, b), std::max(a, b)));
}

}  // namespace

int TikTokDialogImage::Grown(int value) {
    const double grown = std::trunc(static_cast<double>(value) * 1.25);
    // The limits are tested before the cast, because converting a double outside the int range is
    // undefined.
    if (grown >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (grown <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(grown);
}

std::string TikTokDialogImage::CounterText(int value) {
    auto scaled = [](int v, double unit, const char* suffix) {
        // "0.0": one decimal, halves away from zero.
        const double tenths = std::round(static_cast<double>(v) / unit * 10.0);
        const auto whole = static_cast<int64_t>(tenths / 10.0);
        const auto frac = static_cast<int>(std::llabs(static_cast<int64_t>(tenths) % 10));
        std::string sep = engine::Localization::HasTerm("Format/DecimalSeparator")
                              ? engine::Localization::Get("Format/DecimalSeparator")
                              : ".";
        return std::to_string(whole) + sep + std::to_string(frac) + " " + suffix;
    };
    if (value > 999999) return scaled(value, 1000000.0, "M");
    if (value > 9999) return scaled(value, 1000.0, "K");
    return std::to_string(value);
}

void TikTokDialogImage::SetCounterText(engine::ui::Text* text, int value, bool isShows) {
    if (text) text->SetText(CounterText(value));
    (isShows ? _showsValue : _likesValue) = value;
}

void TikTokDialogImage::Start() {
    started_ = true;
    SetCounterText(showsText.get(), showsStartValue, true);
    SetCounterText(likesText.get(), likesStartValue, false);
}

void TikTokDialogImage::OnEnable() {
    // Before Start the current values are not yet the start values, so nothing is written.
    if (!started_) return;
    SetCounterText(showsText.get(), _showsValue, true);
    SetCounterText(likesText.get(), _likesValue, false);
}

// The stages take 0.15, 0.7 and 0.15 of d: for 3 seconds, 0.45 up, 2.1 counting and 0.45 back.
void TikTokDialogImage::DoAnimation(float d) {
    auto* r = rect.get();
    if (!r) return;
    engine::Tweens::Kill(r->node());
    engine::Ref<TikTokDialogImage> self(this);
    engine::Tweens::Scale(r->node(), kPulseScale, 0.15 * d).OnComplete([self, d] {
        auto* card = self.get();
        if (!card) return;
        // Read when the growth ends, so the count starts from the number then on display.
        const int64_t shows0 = card->_showsValue, likes0 = card->_likesValue;
        const int64_t shows1 = Grown(card->_showsValue), likes1 = Grown(card->_likesValue);
        auto set = [self, shows0, likes0, shows1, likes1](float t) {
            if (auto* c = self.get()) {
                c->SetCounterText(c->showsText.get(), Between(shows0, shows1, t), true);
                c->SetCounterText(c->likesText.get(), Between(likes0, likes1, t), false);
            }
        };
        // The tween's getter and setter share this value and outlive the enclosing call, hence the
        // shared pointer.
        auto progress = std::make_shared<float>(0.0f);
        engine::Tweens::To([progress] { return *progress; },
                           [progress, set](float t) {
                               *progress = t;
                               set(t);
                           },
                           1.0f, 0.7 * d)
            .SetTarget(card)
            .OnComplete([set] { set(1.0f); });
        // The delay holds the card enlarged until the counting is over.
        if (auto* r2 = card->rect.get()) engine::Tweens::Scale(r2->node(), 1.0f, 0.15 * d).SetDelay(0.7 * d);
    });
}

}  // namespace game::dialogs
