#pragma once
// Times each long tap, from its start to its end, and notes a long one in
// ColoringUtils.longTapLoggedToday. The seconds part of the time is what counts, as the stopwatch
// reports it (so a hold of a minute and two seconds does not).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace game::coloring {

class LongTapManager;

class LongtapStopwatch : public engine::Component {
public:
    static constexpr int kLongSeconds = 3;

    engine::Ref<LongTapManager> longTapManager;

    void Start() override;
    void OnDestroy() override;
    // Seconds of the last finished long tap.
    double timeElapsed() const { return _timeElapsed; }

private:
    void StartWatch();
    void StopWatch();

    double _stopwatch = -1;  // start time, or -1 while stopped
    double _timeElapsed = 0;
    engine::EventHandlerId started_ = 0, finished_ = 0;
};

}  // namespace game::coloring
