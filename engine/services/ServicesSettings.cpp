#include "engine/services/ServicesSettings.h"

#include "engine/platform/ConfigRead.h"

namespace engine {

ServicesSettings ServicesSettings::Load() {
    ServicesSettings s;
    Config::Read("DeviceServicesConfig", s);
    return s;
}

}  // namespace engine

VELMO_CONFIG_READ(engine::ServicesSettings)
