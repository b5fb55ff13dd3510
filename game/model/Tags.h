#pragma once
#include <string>
#include <vector>

#include "engine/platform/Fields.h"

namespace game::model::Tags {

// One entry of the built-in category list; the element text is the title that pictures' tags name.
struct Tag {
    std::string en;
    std::string ru;
    std::string es;
    std::string pt;
    int categoryId = 0;
    bool main = false;
    std::string title;

    static auto XmlFields() {
        return std::tuple{engine::XmlAttr("en", &Tag::en),
                          engine::XmlAttr("ru", &Tag::ru),
                          engine::XmlAttr("es", &Tag::es),
                          engine::XmlAttr("pt", &Tag::pt),
                          engine::XmlAttr("categoryId", &Tag::categoryId),
                          engine::XmlAttr("main", &Tag::main),
                          engine::XmlText(&Tag::title)};
    }
};

// Root "tags" of the category list.
struct Tags {
    std::vector<Tag> tag;

    static auto XmlFields() { return std::tuple{engine::XmlList("", "tag", &Tags::tag)}; }
};

}  // namespace game::model::Tags
