#pragma once
// The desktop's cloud messaging: a token made once and kept in the data folder, delivered a
// moment after start; the permission request and every subscription recorded in a JSON file
// in the data folder ({"token":..., "permissionRequested":..., "topics":[...]}) and logged, the
// token (it addresses this device) kept out of the log.
#include "engine/services/ScriptedPushMessaging.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopPushMessaging : public ScriptedPushMessaging {
public:
    explicit DesktopPushMessaging(const ServicesSettings& settings);
    // Emits the stored (or a new) token on a later frame; call once the service is shared.
    void Start();
    std::string filePath() const;

protected:
    void Changed() override;
    void Note(const std::string& what) override;

private:
    std::string file_;
};

}  // namespace engine
