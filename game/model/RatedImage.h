#pragma once
#include <string>

namespace game::model {

// A community picture this player has liked or disliked.
struct RatedImage {
    std::string pictureId;
    std::string fileName;
    bool isOstrel3DImage = false;
    bool isQuabel3DImage = false;

    static inline auto Fields();  // in game/model/ModelFields.h

    bool operator==(const RatedImage&) const = default;
};

}  // namespace game::model
