#pragma once
// A wrapper of an attribution service this build does not start; it holds its keys only.
#include <string>

#include "engine/core/Component.h"

namespace game::core {

class AppsFlyerManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Appsflyer] ";
    std::string devKey;
    std::string iosAppID;
};

}  // namespace game::core
