#pragma once
// The analytics facade. Started by the consent flow's completion; sends the picture-open event
// through the back-end wrapper. The other wrappers are carried but never started.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game::core {

class FirebaseManager;
class FacebookManager;
class AppsFlyerManager;

class AnalyticsManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Analytics] ";
    static constexpr float kFirebaseInitDelaySeconds = 5;
    // There is no editor build; tests set this to check the editor path.
    static inline bool inEditor = false;

    engine::Ref<FirebaseManager> firebase;
    engine::Ref<FacebookManager> facebook;
    engine::Ref<AppsFlyerManager> appsflyer;

    void Init();
    // "pic_open" with "pic_name" = "<category>_<picture>".
    void LogOnPicOpen(int categoryId, const std::string& picName);
    void LogOnPicOpen(const std::string& categoryId, const std::string& picName);
};

}  // namespace game::core
