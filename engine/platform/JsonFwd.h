#pragma once
// The JSON value type by declaration only, for headers that pass sections and documents along
// without reading them; the code that reads or builds one includes Json.h.
#include <nlohmann/json_fwd.hpp>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

}  // namespace engine
