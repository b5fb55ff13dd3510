#pragma once
// A countdown to the next local midnight, shown as "HH:MM:SS" and raising onDayChange once the
// day has turned. It counts real seconds to the instant the local day ends, so on the days the
// clocks change it still reaches 00:00:00 at midnight (those days last 23 or 25 hours).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace game::menu {

class TimerManager : public engine::Component {
public:
    engine::Ref<engine::ui::Text> timerText;
    std::function<void()> onDayChange;

    void Awake() override { InitTimerText(); }
    void Update() override;
    void OnApplicationPause(bool paused) override {
        if (!paused) InitTimerText();
    }

    void InitTimerText();
    void UpdateTimerText();
    const std::string& shownText() const { return shown_; }

    // "HH:MM:SS" of a span in seconds; whole hours in front (a 25-hour day reads "24:59:59"), a
    // span a fraction of a second below zero reads "00:00:00".
    static std::string Format(double seconds);

private:
    void Show(double seconds);

    double _today = 0;      // Unix seconds when the countdown (re)started
    int64_t _tomorrow = 0;  // Unix seconds of the next local midnight
    double _seconds = 0;
    double _updateSecond = 0;
    std::string shown_;
};

}  // namespace game::menu
