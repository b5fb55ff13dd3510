#pragma once
// A 2D affine matrix in double precision, as SVG writes it: [a c e; b d f]. Parsing follows the SVG
// transform-list grammar; the importer composes these from the root down to each element.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class SvgTransform {
public:
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static SvgTransform Identity() { return {}; }
    static SvgTransform Matrix(double a, double b, double c, double d, double e, double f);
    static SvgTransform Translate(double x, double y);
    static SvgTransform Scale(double x, double y);
    static SvgTransform Rotate(double degrees);
    static SvgTransform SkewX(double degrees);
    static SvgTransform SkewY(double degrees);

    // Parses a transform list ("translate(10 20) rotate(45, 5, 5)"). Returns false and leaves out
    // untouched when the text does not follow the grammar.
    static bool Parse(std::string_view text, SvgTransform& out);

    // this * o: o applies first.
    SvgTransform operator*(const SvgTransform& o) const;
    void Apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + e;
        oy = b * x + d * y + f;
    }
    Vec2 ApplyToVec2(double x, double y) const {
        return {static_cast<float>(a * x + c * y + e), static_cast<float>(b * x + d * y + f)};
    }
    // Largest factor by which the matrix stretches a vector (its largest singular value).
    double MaxScale() const;
    bool IsFinite() const;
};

}  // namespace engine
