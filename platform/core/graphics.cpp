/*
 * Turns drawing calls into a list of strokes. lineTo and curveTo both go through current(), which
 * tells StageLink of the coming change and, if the pen is up, opens a stroke at pen_ with the
 * present width and colour. moveTo, lineStyle and clear lift the pen, so the next segment begins a
 * new stroke.
 */
#include "graphics.h"

#include <algorithm>

#include "stage_link.h"

namespace rt {

void Graphics::clear()
{
    penDown_ = false;
    if (strokes_.empty()) return;
    StageLink::changing(owner_);
    strokes_.clear();
}

void Graphics::lineStyle(double width, Rgb colour, double alpha)
{
    width_ = width;
    // The clamp keeps the cast within a byte; 0.5 gives 127.5, cut to 127.
    colour_ = {colour, std::uint8_t(std::clamp(alpha, 0.0, 1.0) * 255)};
    penDown_ = false;
}

void Graphics::moveTo(double x, double y)
{
    pen_ = {x, y};
    penDown_ = false;
}

Graphics::Stroke& Graphics::current()
{
    StageLink::changing(owner_);
    if (!penDown_) {
        strokes_.push_back({width_, colour_, {pen_}, {}, {}});
        penDown_ = true;
    }
    return strokes_.back();
}

void Graphics::lineTo(double x, double y)
{
    auto& s = current();
    s.points.push_back({x, y});
    s.curved.push_back(false);
    s.controls.push_back({});
    pen_ = {x, y};
}

void Graphics::curveTo(double cx, double cy, double x, double y)
{
    auto& s = current();
    s.points.push_back({x, y});
    s.curved.push_back(true);
    s.controls.push_back({cx, cy});
    pen_ = {x, y};
}

double Graphics::widestStroke() const
{
    double w = 0;
    for (const auto& s : strokes_) w = std::max(w, s.width);
    return w;
}

std::optional<Rect> Graphics::bounds() const
{
    std::optional<Rect> r;
    auto add = [&](Point p) {
        Rect q{p.x, p.y, 0, 0};
        r = r ? r->united(q) : q;
    };
    for (const auto& s : strokes_) {
        for (auto p : s.points) add(p);
        // Straight segments hold a filler control point that would stretch the box.
        for (std::size_t i = 0; i < s.curved.size(); ++i)
            if (s.curved[i]) add(s.controls[i]);
    }
    return r;
}

}  // namespace rt
