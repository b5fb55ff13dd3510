/*
 * Builds the importer's settings from JSON, starting at the struct's defaults and reading key by
 * key, so an unusable value costs a warning and that one setting only.
 */
#include "engine/vector/SvgImportOptions.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"

namespace engine {

namespace {

template <typename T>
void Read(const nlohmann::ordered_json& j, const char* key, T& value, T minimum) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number()) {
        Log::Warning(std::string("[Svg Importer] setting \"") + key +
                     "\" is not a number; keeping the default");
        return;
    }
    // Each number goes through double, so one range check serves the integer and the
    // floating-point settings.
    double v = it->get<double>();
    if (!std::isfinite(v) || v < static_cast<double>(minimum) ||
        v > static_cast<double>(std::numeric_limits<T>::max())) {
        Log::Warning(std::string("[Svg Importer] setting \"") + key +
                     "\" is out of range; keeping the default");
        return;
    }
    // The cast drops a fraction for integer settings: 2.7 becomes 2.
    value = static_cast<T>(v);
}

}  // namespace

SvgImportOptions SvgImportOptions::FromJson(const nlohmann::ordered_json& j) {
    SvgImportOptions o;
    if (!j.is_object()) return o;
    Read(j, "svgUnitsPerWorldUnit", o.unitsPerWorldUnit, 1e-6);
    Read(j, "flattenTolerance", o.flattenTolerance, 1e-6);
    Read(j, "maxFileBytes", o.maxFileBytes, size_t{1});
    Read(j, "maxElements", o.maxElements, size_t{1});
    Read(j, "maxPathData", o.maxPathData, size_t{1});
    // Three vertices make one triangle, the smallest useful limit.
    Read(j, "maxVertices", o.maxVertices, size_t{3});
    Read(j, "maxDepth", o.maxDepth, 1);
    return o;
}

SvgImportOptions SvgImportOptions::FromConfig() {
    // Without the section the result is the plain defaults, with no warning from here.
    return Config::Has("VectorConfig") ? FromJson(Config::Section("VectorConfig")) : SvgImportOptions{};
}

}  // namespace engine
