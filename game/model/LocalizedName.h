#pragma once
#include <string>

#include "engine/platform/Fields.h"

namespace game::model {

struct LocalizedName {
    std::string ruName;
    std::string enName;
    std::string esName;
    std::string ptName;

    VELMO_FIELDS(LocalizedName, ruName, enName, esName, ptName)
};

}  // namespace game::model
