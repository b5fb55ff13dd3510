#include "game/configs/AnalyticsConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::configs {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(AnalyticsConfig, amplitudeAndroidKey, amplitudeIosKey, appsFlyerDevKey, appsFlyerIosAppId)

bool AnalyticsConfig::LoadAssets() {
    return engine::Config::Read("AnalyticsConfig", *this);
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::AnalyticsConfig)
