#pragma once
#include <vector>

#include "engine/platform/Fields.h"
#include "game/model/DataTag.h"

namespace game::model {

// The "tags" child of a picture element.
struct DataTags {
    std::vector<DataTag> tag;

    static auto XmlFields() { return std::tuple{engine::XmlList("", "tag", &DataTags::tag)}; }
};

}  // namespace game::model
