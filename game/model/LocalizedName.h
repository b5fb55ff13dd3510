/*
 * Holds one name in four languages as plain strings, empty until filled in.
 */
#pragma once
#include <string>

namespace game::model {

struct LocalizedName {
    std::string ruName;
    std::string enName;
    std::string esName;
    std::string ptName;

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
