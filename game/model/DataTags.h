#pragma once
#include <vector>

#include "game/model/DataTag.h"

namespace game::model {

// The "tags" child of a picture element.
struct DataTags {
    std::vector<DataTag> tag;

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

}  // namespace game::model
