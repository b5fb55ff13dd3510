#pragma once
#include <chrono>
#include <cstdint>

namespace game::utils {

class DateTimeUtils {
public:
    // Whole Unix seconds of a UTC time (sub-second part dropped).
    static int64_t ConvertDateTimeUtcToTimestamp(std::chrono::system_clock::time_point dateTimeUtc);
};

}  // namespace game::utils
