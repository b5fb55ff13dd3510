#pragma once
// The desktop services' record of what they were asked: one JSON line per request in the data
// folder's requests file ({"time":..., "service":..., "request":..., ...}) and a log line.
#include <string>

#include "engine/platform/JsonFwd.h"

namespace engine {

class DeviceRecords {
public:
    static void SetFile(std::string relativeName) { file_ = std::move(relativeName); }
    static const std::string& file() { return file_; }
    // A request without details ({} in the record).
    static void Write(const std::string& service, const std::string& request);
    static void Write(const std::string& service, const std::string& request, OrderedJson details);

private:
    static inline std::string file_ = "device_requests.jsonl";
};

}  // namespace engine
