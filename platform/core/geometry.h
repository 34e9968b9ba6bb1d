/*
 * Value types for points, rectangles and affine maps in double precision. A rectangle stores its
 * origin and size and derives the far edges. Matrices are built from a transform, chained with *,
 * applied to points or rectangles, and undone with inverted().
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Empty only when both sides are: the box of a horizontal line, w 10 and h 0, is not.
    bool isEmpty() const { return w <= 0 && h <= 0; }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    // Touching edges count: {0, 0, 10, 10} and {10, 0, 5, 5} intersect.
    bool intersects(const Rect& o) const
    {
        return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // An empty rectangle still counts by its origin: {0, 0, 0, 0} with {20, 20, 5, 5} gives {0, 0,
    // 25, 25}.
    Rect united(const Rect& o) const
    {
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
};

// Affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves. A rotation of 90 takes (1, 0) to (0, 1).
    static Matrix fromTransform(double x, double y, double sx, double sy, double rotationDeg)
    {
        double r = rotationDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this applied after m
    Matrix operator*(const Matrix& m) const
    {
        return {a * m.a + c * m.b,  b * m.a + d * m.b,  a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect mapRect(const Rect& r) const
    {
        // Under rotation any corner can become the outermost, so all four are mapped and their
        // bounding box returned.
        Point p[4] = {map({r.x, r.y}), map({r.right(), r.y}), map({r.x, r.bottom()}), map({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    Matrix inverted() const
    {
        double det = a * d - b * c;
        // A scale of 0 cannot be undone; the result then maps every point to (0, 0) instead of
        // dividing by zero.
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace rt
