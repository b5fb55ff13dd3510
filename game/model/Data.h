#pragma once
#include <vector>

#include "game/model/DataTag.h"
#include "game/model/DataTags.h"
#include "game/model/XmlItem.h"

namespace game::model {

// The picture catalogue: root "data" with one "picture" element per picture.
struct Data {
    using Tag = DataTag;
    using Tags = DataTags;

    std::vector<XmlItem> pictures;

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

}  // namespace game::model
