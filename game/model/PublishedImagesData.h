/*
 * Wraps the list of the player's publications as one JSON record.
 */
#pragma once
#include <vector>

#include "game/model/PublishedImage.h"

namespace game::model {

struct PublishedImagesData {
    std::vector<PublishedImage> files;

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
