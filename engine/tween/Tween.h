#pragma once
// Handle to a tween of one value (see Tweens::To).
#include "engine/tween/TweenBase.h"

namespace engine {

class Tween : public TweenBase<Tween> {
public:
    Tween() = default;

private:
    explicit Tween(std::shared_ptr<TweenState> state) : TweenBase<Tween>(std::move(state)) {}
    friend class Tweens;
};

}  // namespace engine
