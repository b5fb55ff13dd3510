/*
 * Describes a collection by its type, temporary details, localised names and two colours, which
 * are held as strings and turned into Color32 on request.
 */
#pragma once
#include <string>

#include "engine/render/Color32.h"
#include "game/model/CollectionType.h"
#include "game/model/HtmlColor.h"
#include "game/model/LocalizedName.h"
#include "game/model/TemporaryCollectionInfo.h"

namespace game::model {

struct CollectionInfo {
    CollectionType type = CollectionType::Regular;
    TemporaryCollectionInfo tempInfo;
    std::string leftColorStr;
    std::string rightColorStr;
    LocalizedName localizedNames;

    static inline auto Fields();  // in game/model/ModelFields.h

    engine::Color32 FromColor() const { return from_.Get(leftColorStr); }
    engine::Color32 ToColor() const { return to_.Get(rightColorStr); }

private:
    // One converter for each side; every call passes it the current string, so the strings remain
    // the source of the colours.
    HtmlColor from_, to_;
};

}  // namespace game::model
