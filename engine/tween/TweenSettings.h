#pragma once
// Settings of the tween manager on an App.
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

struct TweenSettings {
    // Finished tweens go back to a pool for reuse.
    bool recycle = true;
    // A tween whose target or link is gone is dropped without a word; off, the drop is logged.
    bool safeMode = true;
    // Tween messages below this level are not written.
    LogLevel logLevel = LogLevel::Warning;
    // Pool size hints; the pools grow past them when needed.
    size_t tweenCapacity = 200;
    size_t sequenceCapacity = 50;
    Ease defaultEase = Ease::OutQuad;
    LoopType defaultLoopType = LoopType::Restart;
    bool defaultUnscaled = false;
};

}  // namespace engine
