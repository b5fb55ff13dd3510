#pragma once
// Handle to a sequence: tweens, intervals and callbacks laid out on one timeline, played as one.
// Its content is fixed once it starts playing.
#include <functional>

#include "engine/tween/TweenBase.h"

namespace engine {

class Sequence : public TweenBase<Sequence> {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the last thing added.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(double at, const TweenHandle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(double at, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<TweenState> state) : TweenBase<Sequence>(std::move(state)) {}
    void Place(double at, const TweenHandle& tween);
    void PlaceCallback(double at, std::function<void()> fn);
    TweenState* Open(const char* what) const;
    friend class Tweens;
};

}  // namespace engine
