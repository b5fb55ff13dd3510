#include "engine/vector/PathFlattener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Any curve is cut into at least this many pieces per quarter turn, so tiny circles stay round-ish.
constexpr double kMinArcStep = M_PI / 2;
}  // namespace

PathFlattener::PathFlattener(const SvgTransform& toWorld, double tolerance, size_t maxPoints)
    : toWorld_(toWorld), tolerance_(std::max(tolerance, 1e-9)), maxPoints_(maxPoints) {}

bool PathFlattener::Reserve(size_t n) {
    if (overflowed_ || n > maxPoints_ - std::min(points_, maxPoints_)) {
        overflowed_ = true;
        return false;
    }
    return true;
}

void PathFlattener::EmitWorld(Vec2 p) {
    if (!Reserve(1)) return;
    contours_.back().push_back(p);
    ++points_;
}

void PathFlattener::Emit(double lx, double ly) {
    EmitWorld(toWorld_.ApplyToVec2(lx, ly));
}

void PathFlattener::EnsureContour() {
    // A drawing command after a close starts a new sub-path at the closed one's start.
    if (open_) return;
    contours_.emplace_back();
    open_ = true;
    Emit(x_, y_);
}

void PathFlattener::MoveTo(double x, double y) {
    open_ = false;
    x_ = startX_ = x;
    y_ = startY_ = y;
}

void PathFlattener::LineTo(double x, double y) {
    EnsureContour();
    Emit(x, y);
    x_ = x;
    y_ = y;
}

void PathFlattener::QuadTo(double cx, double cy, double x, double y) {
    // Elevating to a cubic keeps one flattening routine; the curve is the same.
    CubicTo(x_ + 2.0 / 3.0 * (cx - x_), y_ + 2.0 / 3.0 * (cy - y_), x + 2.0 / 3.0 * (cx - x),
            y + 2.0 / 3.0 * (cy - y), x, y);
}

void PathFlattener::CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    EnsureContour();
    double px[4], py[4];
    toWorld_.Apply(x_, y_, px[0], py[0]);
    toWorld_.Apply(c1x, c1y, px[1], py[1]);
    toWorld_.Apply(c2x, c2y, px[2], py[2]);
    toWorld_.Apply(x, y, px[3], py[3]);
    // Wang's formula: n uniform pieces keep a cubic within tol of its chords when
    // n >= sqrt(3/4 * max|P[i] - 2 P[i+1] + P[i+2]| / tol).
    double m = 0;
    for (int i = 0; i < 2; ++i)
        m = std::max(m, std::hypot(px[i] - 2 * px[i + 1] + px[i + 2], py[i] - 2 * py[i + 1] + py[i + 2]));
    double pieces = std::ceil(std::sqrt(0.75 * m / tolerance_));
    if (!std::isfinite(pieces) || pieces > static_cast<double>(maxPoints_)) {
        overflowed_ = true;
        return;
    }
    size_t n = std::max<size_t>(1, static_cast<size_t>(pieces));
    if (!Reserve(n)) return;
    for (size_t i = 1; i < n; ++i) {
        double t = static_cast<double>(i) / n, u = 1 - t;
        double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
        EmitWorld({static_cast<float>(b0 * px[0] + b1 * px[1] + b2 * px[2] + b3 * px[3]),
                   static_cast<float>(b0 * py[0] + b1 * py[1] + b2 * py[2] + b3 * py[3])});
    }
    Emit(x, y);
    x_ = x;
    y_ = y;
}

void PathFlattener::EllipseArc(double cx, double cy, double rx, double ry, double rotation, double theta0,
                               double dtheta) {
    double cs = std::cos(rotation), sn = std::sin(rotation);
    // The arc in world space is the unit circle under this matrix.
    SvgTransform unit = toWorld_ * SvgTransform::Matrix(cs * rx, sn * rx, -sn * ry, cs * ry, cx, cy);
    double radius = unit.MaxScale();
    double step = kMinArcStep;
    if (radius > tolerance_) step = std::min(step, 2 * std::acos(1 - tolerance_ / radius));
    double pieces = std::ceil(std::fabs(dtheta) / step);
    if (!std::isfinite(pieces) || pieces > static_cast<double>(maxPoints_)) {
        overflowed_ = true;
        return;
    }
    size_t n = std::max<size_t>(1, static_cast<size_t>(pieces));
    double ex = cx + cs * rx * std::cos(theta0 + dtheta) - sn * ry * std::sin(theta0 + dtheta);
    double ey = cy + sn * rx * std::cos(theta0 + dtheta) + cs * ry * std::sin(theta0 + dtheta);
    if (!open_) {
        // Called without a current point (circle, ellipse): the arc starts its own contour.
        x_ = cx + cs * rx * std::cos(theta0) - sn * ry * std::sin(theta0);
        y_ = cy + sn * rx * std::cos(theta0) + cs * ry * std::sin(theta0);
    }
    EnsureContour();
    if (!Reserve(n)) return;
    for (size_t i = 1; i < n; ++i) {
        double t = theta0 + dtheta * static_cast<double>(i) / n;
        double wx, wy;
        unit.Apply(std::cos(t), std::sin(t), wx, wy);
        EmitWorld({static_cast<float>(wx), static_cast<float>(wy)});
    }
    Emit(ex, ey);
    x_ = ex;
    y_ = ey;
}

void PathFlattener::ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x,
                          double y) {
    // Endpoint to centre conversion, with out-of-range radii scaled up as SVG requires.
    if (x == x_ && y == y_) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        LineTo(x, y);
        return;
    }
    double phi = std::fmod(rotationDegrees, 360.0) * M_PI / 180.0;
    double cs = std::cos(phi), sn = std::sin(phi);
    double dx = (x_ - x) / 2, dy = (y_ - y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        double s = std::sqrt(lambda);
        rx *= s;
        ry *= s;
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    if (largeArc == sweep) coef = -coef;
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (x_ + x) / 2;
    double cy = sn * cxp + cs * cyp + (y_ + y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
    double vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    double theta0 = angle(1, 0, ux, uy);
    double dtheta = angle(ux, uy, vx, vy);
    if (!sweep && dtheta > 0) dtheta -= 2 * M_PI;
    if (sweep && dtheta < 0) dtheta += 2 * M_PI;
    EnsureContour();
    EllipseArc(cx, cy, rx, ry, phi, theta0, dtheta);
    // Land exactly on the requested end point, not on the recomputed one.
    if (!overflowed_ && !contours_.empty() && !contours_.back().empty())
        contours_.back().back() = toWorld_.ApplyToVec2(x, y);
    x_ = x;
    y_ = y;
}

void PathFlattener::Close() {
    if (open_) {
        x_ = startX_;
        y_ = startY_;
    }
    open_ = false;
}

}  // namespace engine
