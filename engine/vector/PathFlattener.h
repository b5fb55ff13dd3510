#pragma once
// Turns path commands in an element's own coordinates into polygon contours in world coordinates.
// Curves are flattened after the transform, so the tolerance holds in world units whatever the
// element's scale: Béziers by Wang's bound on uniform subdivision, elliptical arcs by the chord
// height of the transformed ellipse. A point budget stops runaway input.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/SvgTransform.h"

namespace engine {

class PathFlattener {
public:
    using Contour = std::vector<Vec2>;

    PathFlattener(const SvgTransform& toWorld, double tolerance, size_t maxPoints);

    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void QuadTo(double cx, double cy, double x, double y);
    void CubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    // The SVG endpoint form ("A rx ry rotation large-arc sweep x y").
    void ArcTo(double rx, double ry, double rotationDegrees, bool largeArc, bool sweep, double x, double y);
    // The centre form: angles in radians, dtheta signed (positive runs from +x towards +y).
    void EllipseArc(double cx, double cy, double rx, double ry, double rotationRadians, double theta0,
                    double dtheta);
    void Close();

    // Current point and start of the current sub-path, in the element's coordinates.
    double X() const { return x_; }
    double Y() const { return y_; }
    double StartX() const { return startX_; }
    double StartY() const { return startY_; }

    bool Overflowed() const { return overflowed_; }
    size_t PointCount() const { return points_; }
    std::vector<Contour>& Contours() { return contours_; }

private:
    void Emit(double lx, double ly);
    void EmitWorld(Vec2 p);
    void EnsureContour();
    bool Reserve(size_t n);

    SvgTransform toWorld_;
    double tolerance_;
    size_t maxPoints_;
    size_t points_ = 0;
    bool overflowed_ = false;
    bool open_ = false;  // a contour is in progress
    double x_ = 0, y_ = 0, startX_ = 0, startY_ = 0;
    std::vector<Contour> contours_;
};

}  // namespace engine
