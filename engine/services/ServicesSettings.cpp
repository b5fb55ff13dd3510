#include "engine/services/ServicesSettings.h"

#include "engine/platform/Config.h"

namespace engine {

ServicesSettings ServicesSettings::Load() {
    ServicesSettings s;
    Config::Read("DeviceServicesConfig", s);
    return s;
}

}  // namespace engine
