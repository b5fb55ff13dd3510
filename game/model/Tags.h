#pragma once
#include <string>
#include <vector>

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

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

// Root "tags" of the category list.
struct Tags {
    std::vector<Tag> tag;

    static inline auto XmlFields();  // in game/model/ModelFields.h
};

}  // namespace game::model::Tags
