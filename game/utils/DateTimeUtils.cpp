#include "game/utils/DateTimeUtils.h"

namespace game::utils {

// Computed on the UTC clock itself: reading the time back as a local time would shift it by the
// zone offset and jump at daylight-saving changes, breaking the order of stroke file names.
int64_t DateTimeUtils::ConvertDateTimeUtcToTimestamp(std::chrono::system_clock::time_point dateTimeUtc) {
    return std::chrono::floor<std::chrono::seconds>(dateTimeUtc).time_since_epoch().count();
}

}  // namespace game::utils
