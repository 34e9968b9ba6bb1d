/*
 * Turns the "draw" array of a JSON object into a Drawing. readDrawing walks the array and hands
 * each entry to readShape, which finds the geometry by its key, reads its numbers, then the paint,
 * and derives the outline. Mistakes go to the reporter and reading carries on, so one pass can
 * report several. A returned drawing is therefore no sign of success: a shape with bad numbers can
 * stay in it with default values.
 */
#include "drawing_reader.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "artwork_limits.h"
#include "svg_check.h"

namespace rt::detail {

namespace {

// Tests all three slots of p whatever the op, since slots left at their default 0 pass anyway. A
// NaN coordinate fails, because the comparison is false for it.
bool withinStage(const Path& path)
{
    return std::all_of(path.begin(), path.end(), [](const PathSegment& s) {
        return std::all_of(std::begin(s.p), std::end(s.p), [](Point p) {
            return std::fabs(p.x) <= kMaxCoordinate && std::fabs(p.y) <= kMaxCoordinate;
        });
    });
}

// `least` counts points, not numbers: with 3, six numbers pass, while four are too few and seven
// are odd. On failure the list comes back empty.
std::vector<Point> readPoints(JsonObject& o, const std::string& key, std::size_t least)
{
    std::vector<Point> points;
    auto v = o.numbers(key, "[x1, y1, x2, y2, ...]");
    if (!v) return points;
    if (v->size() % 2 != 0 || v->size() < 2 * least) {
        o.fail(key, "must be [x1, y1, x2, y2, ...] with at least " + std::to_string(least) + " points");
        return points;
    }
    for (std::size_t i = 0; i < v->size(); i += 2) points.push_back({(*v)[i], (*v)[i + 1]});
    return points;
}

std::optional<Primitive> readShape(Reporter& rep, JsonObject& o, ArtworkFolder& folder)
{
    using K = Primitive::Kind;
    static const std::pair<const char*, K> kGeometries[] = {
        {"rect", K::Rect},         {"rrect", K::RoundRect}, {"ellipse", K::Ellipse}, {"circle", K::Ellipse},
        {"line", K::Line},         {"polyline", K::Polyline}, {"polygon", K::Polygon}, {"path", K::Path},
        {"svg", K::Svg}};
    std::vector<std::size_t> found;
    for (std::size_t g = 0; g < std::size(kGeometries); ++g)
        if (o.has(kGeometries[g].first)) found.push_back(g);
    // Exactly one geometry key is allowed. With several, the message names the first two in table
    // order, not in the order of the artwork.
    if (found.size() != 1) {
        rep.fail(o.path(), found.empty() ? "a shape needs one of rect, rrect, ellipse, circle, line, polyline, polygon, path, svg"
                                         : std::string("a shape is one thing, not both '") + kGeometries[found[0]].first +
                                               "' and '" + kGeometries[found[1]].first + "'");
        return std::nullopt;
    }
    const std::string key = kGeometries[found[0]].first;
    Primitive prim;
    prim.kind = kGeometries[found[0]].second;
    // Only reports: the caller still stores the box. A size of 0 is accepted.
    auto sized = [&](double w, double h) {
        if (w < 0 || h < 0) o.fail(key, "has a negative size");
    };
    if (key == "rect") {
        if (auto v = o.numbers(key, "[x, y, w, h]", 4)) {
            sized((*v)[2], (*v)[3]);
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        }
    } else if (key == "rrect") {
        if (auto v = o.numbers(key, "[x, y, w, h, radius]", 5)) {
            sized((*v)[2], (*v)[3]);
            if ((*v)[4] < 0) o.fail(key, "has a negative radius");
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
            prim.radius = (*v)[4];
        }
    } else if (key == "ellipse") {
        if (auto v = o.numbers(key, "[cx, cy, rx, ry]", 4)) {
            sized((*v)[2], (*v)[3]);
            // Centre and radii become a bounding box: [50, 40, 20, 10] gives x 30, y 30, w 40, h
            // 20.
            prim.box = {(*v)[0] - (*v)[2], (*v)[1] - (*v)[3], 2 * (*v)[2], 2 * (*v)[3]};
        }
    } else if (key == "circle") {
        if (auto v = o.numbers(key, "[cx, cy, r]", 3)) {
            sized((*v)[2], (*v)[2]);
            prim.box = {(*v)[0] - (*v)[2], (*v)[1] - (*v)[2], 2 * (*v)[2], 2 * (*v)[2]};
        }
    } else if (key == "line") {
        if (auto v = o.numbers(key, "[x1, y1, x2, y2]", 4)) prim.points = {{(*v)[0], (*v)[1]}, {(*v)[2], (*v)[3]}};
    } else if (key == "polyline") {
        prim.points = readPoints(o, key, 2);
    } else if (key == "polygon") {
        prim.points = readPoints(o, key, 3);
    } else if (key == "path") {
        if (auto d = o.text(key)) {
            auto path = parsePathData(*d);
            // Three outcomes: parsed but too far out, accepted, or not parsed at all. The first
            // and last leave prim.path empty, and the last quotes at most 40 characters of the
            // data.
            if (path && !withinStage(*path)) o.fail(key, "has points beyond " + std::to_string(int(kMaxCoordinate)) + " pixels");
            else if (path) prim.path = std::move(*path);
            else o.fail(key, "is not valid path data: \"" + (d->size() > 40 ? d->substr(0, 40) + "..." : *d) + "\"");
        }
    } else {
        prim.svgFile = o.file(key, "drawing", folder.path());
        // With an error_code the file test reports trouble as false instead of throwing. The
        // content check runs for regular files only.
        std::error_code ec;
        if (!prim.svgFile.empty() && std::filesystem::is_regular_file(prim.svgFile, ec))
            if (const auto& problem = folder.problemOnce(prim.svgFile, [&] { return svgFileProblem(prim.svgFile); }))
                o.fail(key, "file '" + o.text(key).value_or("") + "'" + (problem->rfind("line", 0) == 0 ? ", " : " ") + *problem);
        if (!o.has("box")) rep.fail(o.path(), "an svg drawing needs its \"box\" [x, y, w, h]");
        prim.svgOpaque = o.flag("opaque").value_or(false);
        if (auto v = o.numbers("box", "[x, y, w, h]", 4)) {
            if ((*v)[2] < 0 || (*v)[3] < 0) o.fail("box", "has a negative size");
            prim.box = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
        }
    }
    prim.fill = o.colour("fill");
    prim.stroke = o.colour("stroke");
    prim.lineWidth = o.number("width", 0, kMaxLineWidth).value_or(1);
    o.finish();
    // The outline is built from box, radius and points, so this has to follow the branches above.
    // A Path shape keeps the segments it parsed.
    if (prim.kind != K::Path) prim.path = outlineOf(prim);
    return prim;
}

}  // namespace

std::shared_ptr<const Drawing> readDrawing(Reporter& rep, JsonObject& o, ArtworkFolder& folder)
{
    auto drawing = std::make_shared<Drawing>();
    const Json* shapes = o.get("draw");
    // This failure and the next return an empty drawing rather than null, so the result can be
    // dereferenced either way.
    if (!shapes->is_array()) {
        o.fail("draw", "must be an array of shapes");
        return drawing;
    }
    // Too many shapes reject the whole array before memory is reserved, instead of keeping the
    // first kMaxShapes.
    if (shapes->size() > kMaxShapes) {
        o.fail("draw", "holds " + std::to_string(shapes->size()) + " shapes (at most " + std::to_string(kMaxShapes) + ")");
        return drawing;
    }
    drawing->primitives.reserve(shapes->size());
    for (std::size_t i = 0; i < shapes->size(); ++i) {
        JsonObject shape(rep, (*shapes)[i], sub(o.at("draw"), i), "a shape");
        // A rejected entry leaves no gap: if entry 0 fails, entry 1 becomes primitives[0], while
        // its messages still carry index 1.
        if (!shape.valid()) continue;
        if (auto prim = readShape(rep, shape, folder)) drawing->primitives.push_back(std::move(*prim));
    }
    return drawing;
}

}  // namespace rt::detail
