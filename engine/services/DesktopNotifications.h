#pragma once
// The desktop's local notifications: nothing pops up (a desktop cannot fire tomorrow while the
// app is closed); the schedule is mirrored to a JSON file in the data folder and logged, and the
// permission answers as DeviceServicesConfig says.
#include "engine/services/ScriptedNotifications.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopNotifications : public ScriptedNotifications {
public:
    explicit DesktopNotifications(const ServicesSettings& settings);

protected:
    void Note(const std::string& what) override;
};

}  // namespace engine
