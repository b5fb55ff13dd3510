#pragma once
// The menu's profile button. Once per menu visit it sums the likes of the player's publications
// from the like service, one request after another, and stores the total when it grew.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game::menu {

class ProfileButton : public engine::Component {
public:
    int serverLikes = 0;
    int userLikes = 0;

    void Start() override { StartRoutine(CountLikes()); }

    // The likes part of a "<likes>|<dislikes>" reply; a text that does not parse counts 0.
    static int LikesOf(const std::string& reply);

private:
    engine::Routine CountLikes();
};

}  // namespace game::menu
