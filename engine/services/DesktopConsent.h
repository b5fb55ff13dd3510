#pragma once
// The desktop's consent service: the scripted one with the region and the form's answer from
// DeviceServicesConfig, and every step in the log.
#include "engine/services/ScriptedConsent.h"
#include "engine/services/ServicesSettings.h"

namespace engine {

class DesktopConsent : public ScriptedConsent {
public:
    explicit DesktopConsent(const ServicesSettings& settings);

protected:
    void Note(const std::string& what) override;
};

}  // namespace engine
