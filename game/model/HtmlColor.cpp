/*
 * Caches the parsed colour in a mutable optional, so the const Get can fill it.
 */
#include "game/model/HtmlColor.h"

#include "game/utils/CommonUtils.h"

namespace game::model {

engine::Color32 HtmlColor::Get(const std::string& text) const {
    if (!parsed_) parsed_ = game::utils::CommonUtils::ParseHtmlToColor32(text);
    return *parsed_;
}

}  // namespace game::model
