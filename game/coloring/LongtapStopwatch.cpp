/*
 * Measures the unscaled time between a manager's long-tap started and finished events. The manager
 * must be set before Start, which subscribes; OnDestroy removes the same two handlers.
 */
#include "game/coloring/LongtapStopwatch.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/coloring/ColoringUtils.h"
#include "game/coloring/LongTapManager.h"

namespace game::coloring {

void LongtapStopwatch::Start() {
    auto* m = longTapManager.get();
    if (!m) return;
    engine::Ref<LongtapStopwatch> self(this);
    started_ = m->onLongTapStarted.Add([self] {
        if (auto* s = self.get()) s->StartWatch();
    });
    finished_ = m->onLongTapFinished.Add([self] {
        if (auto* s = self.get()) s->StopWatch();
    });
}

void LongtapStopwatch::OnDestroy() {
    if (auto* m = longTapManager.get()) {
        m->onLongTapStarted.Remove(started_);
        m->onLongTapFinished.Remove(finished_);
    }
}

void LongtapStopwatch::StartWatch() {
    _stopwatch = engine::Time::UnscaledNow();
}

void LongtapStopwatch::StopWatch() {
    // A tap released before full progress reports a finish without a start, and must not overwrite
    // the last time.
    if (_stopwatch < 0) return;
    _timeElapsed = engine::Time::UnscaledNow() - _stopwatch;
    _stopwatch = -1;
    // Whole seconds within the minute: 2.9 gives 2 and is not noted, while 63.5 gives 3 and is.
    const int seconds = static_cast<int>(std::floor(_timeElapsed)) % 60;
    if (seconds >= kLongSeconds) ColoringUtils::longTapLoggedToday = true;
}

}  // namespace game::coloring
