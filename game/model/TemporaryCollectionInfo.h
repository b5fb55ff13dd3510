/*
 * Holds two date strings and six colour strings, and turns each colour string into a colour
 * through an HtmlColor of its own.
 */
#pragma once
#include <string>

#include "engine/render/Color32.h"
#include "game/model/HtmlColor.h"

namespace game::model {

struct TemporaryCollectionInfo {
    std::string initiateDate;
    std::string expirationDate;
    std::string leftSubstrateStr;
    std::string rightSubstrateStr;
    std::string leftFrameStr;
    std::string rightFrameStr;
    std::string leftTextStr;
    std::string rightTextStr;

    static inline auto Fields();  // in game/model/ModelFields.h

    // Each getter hands its own string to the helper of the same role. The helpers are separate
    // per colour, so keep every pair matched when adding or renaming one.
    engine::Color32 LeftSubstrateColor() const { return leftSubstrate_.Get(leftSubstrateStr); }
    engine::Color32 RightSubstrateColor() const { return rightSubstrate_.Get(rightSubstrateStr); }
    engine::Color32 LeftFrameColor() const { return leftFrame_.Get(leftFrameStr); }
    engine::Color32 RightFrameColor() const { return rightFrame_.Get(rightFrameStr); }
    engine::Color32 LeftTextColor() const { return leftText_.Get(leftTextStr); }
    engine::Color32 RightTextColor() const { return rightText_.Get(rightTextStr); }

private:
    HtmlColor leftSubstrate_, rightSubstrate_, leftFrame_, rightFrame_, leftText_, rightText_;
};

}  // namespace game::model
