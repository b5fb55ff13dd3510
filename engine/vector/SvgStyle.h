#pragma once
// The fill-related properties one element specifies, from presentation attributes, style-sheet
// rules or its style attribute. Unset values inherit (or take their initial value); values that
// do not parse are ignored, as CSS ignores invalid declarations.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/vector/Tessellator.h"

namespace engine {

struct SvgPaint {
    enum class Kind { None, Color, CurrentColor, Url };
    Kind kind = Kind::Color;
    Color color;      // for Color, and the fallback of Url when hasFallback
    std::string url;  // element id without '#'
    bool hasFallback = false;
};

class SvgStyle {
public:
    std::optional<SvgPaint> fill;
    std::optional<float> fillOpacity;
    std::optional<float> opacity;
    std::optional<FillRule> fillRule;
    std::optional<bool> displayNone;
    std::optional<Color> color;
    std::optional<Color> stopColor;
    std::optional<float> stopOpacity;

    // One property by name; unknown names are ignored.
    void Set(std::string_view name, std::string_view value);
    // A declaration block: "fill: red; opacity: .5".
    void SetDeclarations(std::string_view block);
    // Values set in over replace ours.
    void Merge(const SvgStyle& over);

    static bool ParsePaint(std::string_view text, SvgPaint& out);
    // A number or a percentage, clamped to [0, 1].
    static bool ParseAlpha(std::string_view text, float& out);
};

}  // namespace engine
