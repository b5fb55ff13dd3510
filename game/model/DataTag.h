#pragma once
#include <string>

namespace game::model {

// A picture's place in one category: the category title and the picture's order there.
struct DataTag {
    std::string name;
    int order = 0;

    DataTag() = default;
    DataTag(std::string name, int order) : name(std::move(name)), order(order) {}

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

}  // namespace game::model
