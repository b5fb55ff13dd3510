#include "engine/services/ServicesSettings.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace engine {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(ServicesSettings, adsPreset, adInitSeconds, adLoadSeconds, testAdSeconds, testAdPaidMicros,
                bannerHeight, pauseAppAroundAds, consentRegion, consentFormAnswer, consentSeconds,
                analyticsDependencies, notificationPermission, notificationPermissionFrames, analyticsFile,
                crashFile, notificationsFile, pushFile, requestsFile, galleryFolder, installedApps,
                openerProgram, recorderFrameRate, recorderMaxSide, recorderCodecs, recorderPreset,
                recorderCrf, recorderThreads, recorderQueueFrames)

ServicesSettings ServicesSettings::Load() {
    ServicesSettings s;
    Config::Read("DeviceServicesConfig", s);
    return s;
}

}  // namespace engine

VELMO_CONFIG_READ(engine::ServicesSettings)
