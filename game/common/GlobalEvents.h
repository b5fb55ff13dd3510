#pragma once
// App-wide announcements about community state. Raised and heard on the main thread; listeners
// remove themselves when they go away.
#include "engine/core/Event.h"

namespace game::common {

class GlobalEvents {
public:
    // A menu cell found new likes on one of the player's publications.
    static inline engine::Event<> OnNewLikesDetected;
    // The player earned more publications (a rewarded video).
    static inline engine::Event<> OnPublicationsAdded;

    // Drops every listener (a fresh process, in tests).
    static void Reset() {
        OnNewLikesDetected.RemoveAll();
        OnPublicationsAdded.RemoveAll();
    }
};

}  // namespace game::common
