#include "engine/services/JsonLines.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {

std::string JsonLines::PathOf(const std::string& relativeName) { return Files::InData(relativeName); }

bool JsonLines::Append(const std::string& relativeName, const OrderedJson& record) {
    const std::string path = PathOf(relativeName);
    std::string text = Files::ReadText(path).value_or("");
    if (!text.empty() && text.back() != '\n') text += '\n';
    // Paths and names from the outside may not be UTF-8; dump() would throw on them.
    text += Json::Dump(record);
    text += '\n';
    if (Files::WriteText(path, text)) return true;
    Log::Error("[Device Services] Could not write " + path);
    return false;
}

}  // namespace engine
