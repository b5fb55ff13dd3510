#pragma once
#include <string>

#include "engine/platform/Fields.h"

namespace game::model {

// A picture's place in one category: the category title and the picture's order there.
struct DataTag {
    std::string name;
    int order = 0;

    DataTag() = default;
    DataTag(std::string name, int order) : name(std::move(name)), order(order) {}

    static auto XmlFields() {
        return std::tuple{engine::XmlAttr("name", &DataTag::name), engine::XmlAttr("order", &DataTag::order)};
    }
};

}  // namespace game::model
