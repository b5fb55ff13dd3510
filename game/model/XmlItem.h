#pragma once
#include "engine/platform/Fields.h"
#include "game/model/DataTags.h"
#include "game/model/Item.h"

namespace game::model {

// A picture element of the catalogue.
struct XmlItem : Item {
    bool isNew = false;
    DataTags tags;

    XmlItem() = default;
    explicit XmlItem(std::string name) : Item(std::move(name)) {}

    static auto XmlFields() {
        return std::tuple{
            engine::XmlAttr("name", &XmlItem::itemName), engine::XmlAttr("category", &XmlItem::categoryId),
            engine::XmlAttr("type", &XmlItem::type),     engine::XmlAttr("offline", &XmlItem::isOffline),
            engine::XmlAttr("new", &XmlItem::isNew),     engine::XmlElement("tags", &XmlItem::tags)};
    }
};

}  // namespace game::model
