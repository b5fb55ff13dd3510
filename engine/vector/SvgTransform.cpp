/*
 * Builds 2D affine matrices and parses transform lists into one of them. Parse reads a name and
 * its bracketed numbers at a time, turns them into a matrix through the factory functions and
 * multiplies it onto the running result. The caller's matrix is assigned only at the very end, so
 * each failing return leaves it as it was. Blank text gives the identity and succeeds.
 */
#include "engine/vector/SvgTransform.h"

#include <cmath>
#include <vector>

#include "engine/vector/SvgNumberReader.h"

namespace engine {

SvgTransform SvgTransform::Matrix(double a, double b, double c, double d, double e, double f) {
    SvgTransform m;
    m.a = a;
    m.b = b;
    m.c = c;
    m.d = d;
    m.e = e;
    m.f = f;
    return m;
}

SvgTransform SvgTransform::Translate(double x, double y) {
    return Matrix(1, 0, 0, 1, x, y);
}
SvgTransform SvgTransform::Scale(double x, double y) {
    return Matrix(x, 0, 0, y, 0, 0);
}

SvgTransform SvgTransform::Rotate(double degrees) {
    double r = degrees * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return Matrix(cs, sn, -sn, cs, 0, 0);
}

SvgTransform SvgTransform::SkewX(double degrees) {
    return Matrix(1, 0, std::tan(degrees * M_PI / 180.0), 1, 0, 0);
}

SvgTransform SvgTransform::SkewY(double degrees) {
    return Matrix(1, std::tan(degrees * M_PI / 180.0), 0, 1, 0, 0);
}

SvgTransform SvgTransform::operator*(const SvgTransform& o) const {
    return Matrix(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                  a * o.e + c * o.f + e, b * o.e + d * o.f + f);
}

double SvgTransform::MaxScale() const {
    // Largest singular value of the linear part.
    double s1 = a * a + b * b + c * c + d * d;
    double det = a * d - b * c;
    // The max with 0 stops rounding from sending a tiny negative into sqrt when both singular
    // values are equal. For Scale(3, 2): s1 = 13, det = 6, disc = sqrt(169 - 144) = 5, and the
    // result is sqrt(9) = 3.
    double disc = std::sqrt(std::max(0.0, s1 * s1 - 4 * det * det));
    return std::sqrt((s1 + disc) * 0.5);
}

bool SvgTransform::IsFinite() const {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
           std::isfinite(f);
}

bool SvgTransform::Parse(std::string_view text, SvgTransform& out) {
    SvgNumberReader r(text);
    SvgTransform result;
    r.SkipSeparators();
    while (!r.AtEnd()) {
        std::string_view name = r.ReadIdent();
        if (name.empty()) return false;
        r.SkipSpaces();
        if (!r.Consume('(')) return false;
        std::vector<double> args;
        r.SkipSpaces();
        while (!r.Consume(')')) {
            double v;
            if (!r.ReadNumber(v) || args.size() >= 6) return false;
            args.push_back(v);
            r.SkipSeparators();
        }
        size_t n = args.size();
        SvgTransform t;
        if (name == "matrix" && n == 6) {
            t = Matrix(args[0], args[1], args[2], args[3], args[4], args[5]);
        } else if (name == "translate" && (n == 1 || n == 2)) {
            t = Translate(args[0], n == 2 ? args[1] : 0);
        } else if (name == "scale" && (n == 1 || n == 2)) {
            t = Scale(args[0], n == 2 ? args[1] : args[0]);
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            t = Rotate(args[0]);
            // Moves the centre to the origin, rotates, then moves back, so the point (args[1],
            // args[2]) stays fixed.
            if (n == 3) t = Translate(args[1], args[2]) * t * Translate(-args[1], -args[2]);
        } else if (name == "skewX" && n == 1) {
            t = SkewX(args[0]);
        } else if (name == "skewY" && n == 1) {
            t = SkewY(args[0]);
        } else {
            return false;
        }
        // Right-multiplying makes the last entry act first: "translate(10) scale(2)" takes x = 3
        // to 6, then to 16.
        result = result * t;
        r.SkipSeparators();
    }
    // Finite arguments can still overflow once multiplied, as two scales of 1e200 do.
    if (!result.IsFinite()) return false;
    out = result;
    return true;
}

}  // namespace engine
