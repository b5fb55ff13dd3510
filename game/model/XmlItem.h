#pragma once
#include "game/model/DataTags.h"
#include "game/model/Item.h"

namespace game::model {

// A picture element of the catalogue.
struct XmlItem : Item {
    bool isNew = false;
    DataTags tags;

    XmlItem() = default;
    explicit XmlItem(std::string name) : Item(std::move(name)) {}

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

}  // namespace game::model
