#pragma once
#include <optional>
#include <string>

#include "engine/render/Color32.h"

namespace game::model {

// An HTML colour text's colour, parsed on first use and kept (later edits of the text are not seen).
class HtmlColor {
public:
    engine::Color32 Get(const std::string& text) const;

private:
    mutable std::optional<engine::Color32> parsed_;
};

}  // namespace game::model
