#pragma once

#include <optional>
#include <vector>

#include "color.h"
#include "geometry.h"

namespace rt {

class DisplayObject;

// Lines and curves drawn by code at run time. The line width is in stage pixels
// and does not follow the object's scale.
class Graphics {
public:
    struct Stroke {
        double width = 1;
        Rgba colour;
        std::vector<Point> points;        // polyline: p0, then one point per line segment
        std::vector<bool> curved;         // per segment: quadratic with control point before
        std::vector<Point> controls;      // control point of each curved segment (unused otherwise)
    };

    explicit Graphics(DisplayObject& owner) : owner_(owner) {}

    void clear();
    void lineStyle(double width, Rgb colour, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);

    const std::vector<Stroke>& strokes() const { return strokes_; }
    std::optional<Rect> bounds() const;
    bool isEmpty() const { return strokes_.empty(); }
    double widestStroke() const;

private:
    Stroke& current();
    DisplayObject& owner_;
    std::vector<Stroke> strokes_;
    double width_ = 1;
    Rgba colour_{};
    Point pen_{};
    bool penDown_ = false;
};

}  // namespace rt
