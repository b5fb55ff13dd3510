#pragma once
// A sample card of the short-video prompt: a pulse scales it up, counts its views and likes up by
// a quarter and scales it back. The counters stop at the largest int instead of overflowing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace game::dialogs {

class TikTokDialogImage : public engine::Component {
public:
    static constexpr float kPulseScale = 1.08f;

    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Text> showsText;
    engine::Ref<engine::ui::Text> likesText;
    int showsStartValue = 0;
    int likesStartValue = 0;
    int _showsValue = 0;
    int _likesValue = 0;

    void Start() override;
    // Each showing rewrites the counters, so they follow a language change made meanwhile.
    void OnEnable() override;
    void DoAnimation(float duration);
    void SetCounterText(engine::ui::Text* text, int value, bool isShows);

    // (int)(value * 1.25), truncated, at most the largest int.
    static int Grown(int value);
    // Above 999999: millions "0.0 M"; above 9999: thousands "0.0 K"; else the plain number. The
    // decimal separator is the language's ("Format/DecimalSeparator").
    static std::string CounterText(int value);

private:
    bool started_ = false;
};

}  // namespace game::dialogs
