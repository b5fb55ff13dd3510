/*
 * Parses JSON text and merges it into the loaded configuration for tests.
 */
#include "ConfigText.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"

namespace testsupport {

bool MergeConfig(std::string_view text) {
    engine::OrderedJson overrides;
    std::string error;
    // The merge runs only after a successful parse, and either one leaves its reason in error.
    if (!engine::Json::Parse(text, overrides, &error) || !engine::Config::Merge(overrides, &error)) {
        engine::Log::Error("[Tests] Cannot merge the configuration: " + error);
        return false;
    }
    return true;
}

}  // namespace testsupport
