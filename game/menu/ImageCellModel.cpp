/*
 * Takes the picture's file name out of a slash-separated URL.
 */
#include "game/menu/ImageCellModel.h"

namespace game::menu {

std::string ImageCellModel::GetCommunityFileName(bool removeExtension) const {
    std::string found;
    size_t start = 0;
    while (start <= picUrl.size()) {
        size_t end = picUrl.find('/', start);
        if (end == std::string::npos) end = picUrl.size();
        std::string part = picUrl.substr(start, end - start);
        // A later match replaces an earlier one: "a/b.png/c.png?x=1" gives "c.png?x=1", which the
        // cut below shortens to "c".
        if (part.find(".png") != std::string::npos) found = part;
        start = end + 1;
    }
    if (removeExtension) {
        size_t dot = found.rfind('.');
        if (dot != std::string::npos) found.erase(dot);
    }
    return found;
}

}  // namespace game::menu
