#pragma once
#include <string>

namespace game::model {

// One of the player's own publications: the address the upload returned.
struct PublishedImage {
    std::string url;

    static inline auto Fields();  // in game/model/ModelFields.h

    // The last path segment that contains "_color", else "".
    std::string GetPictureId() const;
    // The last path segment that contains ".png", cut before its first ".", else "".
    std::string GetFileName() const;
};

}  // namespace game::model
