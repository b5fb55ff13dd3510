#pragma once
// A JSON-lines record file in the data folder. Each append rewrites the file atomically, so a
// crash leaves every earlier line intact; the files stay small (one line per device request).
#include <string>

#include "engine/platform/Json.h"

namespace engine {

class JsonLines {
public:
    // relativeName is inside the data folder ("analytics.jsonl").
    static bool Append(const std::string& relativeName, const OrderedJson& record);
    static std::string PathOf(const std::string& relativeName);
};

}  // namespace engine
