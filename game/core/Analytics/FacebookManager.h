#pragma once
// A wrapper of an analytics service this build does not start; only the game-hidden hook acts.
#include "engine/core/Component.h"

namespace game::core {

class FacebookManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Facebook] ";
    bool sendLogs = true;

    // The game is shown (true) or hidden (false) by the service's own overlays.
    void OnHideGame(bool isGameShown);
};

}  // namespace game::core
