/*
 * Wraps the list of rated pictures as one JSON record.
 */
#pragma once
#include <vector>

#include "game/model/RatedImage.h"

namespace game::model {

struct RatedImagesData {
    std::vector<RatedImage> images;

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
