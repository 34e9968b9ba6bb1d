#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "color.h"
#include "geometry.h"

namespace rt {

// Path in absolute segments, the common form of every outline.
struct PathSegment {
    enum class Op { Move, Line, Quad, Cubic, Close } op = Op::Move;
    // Move and Line: p[0] is the point; Quad: p[0] control, p[1] end; Cubic: p[0], p[1] controls, p[2] end.
    Point p[3];
};
using Path = std::vector<PathSegment>;

// SVG path data ("M 0 0 L 10 0 Q 5 5 0 0 Z", relative forms, H, V, S, T, A) to segments.
// Returns nothing on malformed data.
std::optional<Path> parsePathData(std::string_view d);

struct Primitive {
    enum class Kind { Rect, RoundRect, Ellipse, Line, Polyline, Polygon, Path, Svg } kind = Kind::Rect;
    Rect box;                  // rect, rounded rect, ellipse (bounding box), svg placement
    double radius = 0;         // rounded rect
    std::vector<Point> points; // line, polyline, polygon
    Path path;                 // every kind but Svg, in local coordinates
    std::optional<Rgba> fill;
    std::optional<Rgba> stroke;
    double lineWidth = 1;
    std::string svgFile;       // absolute path of the drawing file
    bool svgOpaque = false;    // the drawing file says it covers its whole box with opaque paint

    // Every point of `box` gets opaque paint: what lies beneath never shows.
    bool coversBoxOpaquely() const
    {
        return kind == Kind::Svg ? svgOpaque : kind == Kind::Rect && fill && fill->a == 255;
    }
};

// A drawing from the artwork: immutable, shared by every instance.
struct Drawing {
    std::vector<Primitive> primitives;
    Rect bounds() const;  // computed once: a drawing does not change after loading
    bool hit(Point local) const;

private:
    Rect computeBounds() const;
    mutable std::optional<Rect> bounds_;
};

// Builds the outline of a primitive from its parameters.
Path outlineOf(const Primitive& p);
Rect pathBounds(const Path& path);
bool pathContains(const Path& path, Point p);

}  // namespace rt
