#pragma once
// The desktop services' record of what they were asked: one JSON line per request in the data
// folder's requests file ({"time":..., "service":..., "request":..., ...}) and a log line.
#include <string>

#include "engine/platform/Json.h"

namespace engine {

class DeviceRecords {
public:
    static void SetFile(std::string relativeName) { file_ = std::move(relativeName); }
    static const std::string& file() { return file_; }
    static void Write(const std::string& service, const std::string& request, OrderedJson details = OrderedJson::object());

private:
    static inline std::string file_ = "device_requests.jsonl";
};

}  // namespace engine
