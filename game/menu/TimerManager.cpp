/*
 * Counts down by adding frame time to a clock reading, so the clock itself is read only in
 * InitTimerText: at Awake, on resume and after the day turns. Update refreshes the text about once
 * a second. UpdateTimerText restarts the count before it raises onDayChange, so the handler
 * already finds the new countdown in place.
 */
#include "game/menu/TimerManager.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game::menu {

std::string TimerManager::Format(double seconds) {
    // Whole seconds toward zero, as a time span counts them.
    const long long whole = static_cast<long long>(std::trunc(seconds));
    // The sign is printed apart from the digits: -3661.5 truncates to -3661 and reads "-01:01:01".
    const long long s = whole < 0 ? -whole : whole;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld", whole < 0 ? "-" : "", s / 3600, (s / 60) % 60,
                  s % 60);
    return buf;
}

void TimerManager::InitTimerText() {
    auto& clock = engine::Clock::Get();
    const int64_t ms = clock.UnixMilliseconds();
    _today = static_cast<double>(ms) / 1000.0;
    _tomorrow = clock.NextLocalMidnight(ms / 1000);
    _seconds = 0;
    _updateSecond = 0;
    Show(static_cast<double>(_tomorrow) - _today);
}

void TimerManager::Update() {
    const double dt = engine::Time::Delta();
    _seconds += dt;
    _updateSecond += dt;
    if (_updateSecond > 1) {
        _updateSecond = 0;
        UpdateTimerText();
    }
}

void TimerManager::UpdateTimerText() {
    const double remaining = static_cast<double>(_tomorrow) - (_today + _seconds);
    // Remainders between 0 and -1 still show 00:00:00; the restart waits for a full second past
    // midnight.
    if (remaining <= -1) {
        InitTimerText();
        if (onDayChange) onDayChange();
        return;
    }
    Show(remaining);
}

void TimerManager::Show(double seconds) {
    shown_ = Format(seconds);
    if (auto* t = timerText.get()) t->SetText(shown_);
}

}  // namespace game::menu
