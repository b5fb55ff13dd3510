#include "game/community/CommunityConfig.h"

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"

namespace game::community {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(CommunityConfig, timeout, likerTimeout, uploadTimeout, connectTimeout, lowSpeedSeconds,
                useCrossHubQuabel, useCrossHubDorsel, useCrossHubNimra, useCrossHubTavrin, useCrossHubWendrit,
                useCrossHubTorvik, useCrossHubOstrel3D, useCrossHubVelmoQuabel3D, dataVelmoQuabel,
                dataVelmoDorsel, dataVelmoNimra, dataVelmoTavrin, dataVelmoWendrit, dataVelmoTorvik,
                dataOstrel3D, dataVelmoQuabel3D, getKey, postKey, allowLoopbackHttp, maxListingBytes,
                maxImageBytes, maxImagePixels, debugLog)

}  // namespace game::community

VELMO_CONFIG_READ(game::community::CommunityConfig)
