#pragma once
// Configuration overrides written as JSON text, so fixtures change sections without the JSON
// library in their headers.
#include <string_view>

namespace testsupport {

// Parses text (an object of sections) and merges it over the loaded configuration (Config::Merge).
// False, with the reason logged, on malformed text.
bool MergeConfig(std::string_view text);

}  // namespace testsupport
