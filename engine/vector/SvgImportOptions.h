#pragma once
// Placement, precision and input limits of the SVG importer. The defaults match
// assets/config/VectorConfig.json; FromJson reads such an object, keeping the default for an absent
// or unusable key, and FromConfig reads the loaded "VectorConfig" section.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct SvgImportOptions {
    // Fixed for a picture's life: saved tap positions are in world units.
    double unitsPerWorldUnit = 100;
    // Largest distance between a curve and its polygon, in world units.
    double flattenTolerance = 0.002;
    size_t maxFileBytes = 32u << 20;
    size_t maxElements = 200000;
    size_t maxPathData = 8u << 20;  // characters of one path's data or one points list
    size_t maxVertices = 4000000;   // over the whole picture, after tessellation
    int maxDepth = 128;             // element nesting

    static SvgImportOptions FromJson(const nlohmann::ordered_json& j);
    static SvgImportOptions FromConfig();
};

}  // namespace engine
