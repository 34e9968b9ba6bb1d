/*
 * Tests the step from shape descriptions to geometry: path text is parsed into segments,
 * primitives are turned into outlines, and a Drawing answers for their bounds and for pointer
 * hits. Many cases sit in tables that parameterised tests walk through. Small helpers build the
 * primitives; they set the geometry first and derive the outline last, because outlineOf() reads
 * it. Expected outlines are compared as strings with a letter per segment, expected positions
 * mostly within a tolerance.
 */
#include <gtest/gtest.h>

#include "platform/core/drawing.h"

namespace {

using rt::Path;
using rt::Point;
using rt::Primitive;
using Op = rt::PathSegment::Op;
using Kind = Primitive::Kind;

// The end point of a segment, where the front end reads it.
Point endOf(const rt::PathSegment& s)
{
    // Control points come before the end point in p, so a quad ends at p[1] and a cubic at p[2].
    // Close has no end point of its own and must be skipped by the caller.
    switch (s.op) {
    case Op::Quad: return s.p[1];
    case Op::Cubic: return s.p[2];
    default: return s.p[0];
    }
}

std::string opsOf(const Path& p)
{
    std::string out;
    // The operation's number picks the letter, so this relies on the enum running move, line,
    // quad, cubic, close from zero.
    for (const auto& s : p) out += "MLQCZ"[int(s.op)];
    return out;
}

struct GoodPath {
    const char* data;
    const char* ops;
    Point end;  // of the last segment that has one
};

void PrintTo(const GoodPath& c, std::ostream* os) { *os << '"' << c.data << '"'; }

class ParseGood : public testing::TestWithParam<GoodPath> {};

TEST_P(ParseGood, GivesSegmentsAndEndPoint)
{
    const auto& c = GetParam();
    auto path = rt::parsePathData(c.data);
    ASSERT_TRUE(path) << c.data;
    EXPECT_EQ(opsOf(*path), c.ops) << c.data;
    const rt::PathSegment* last = nullptr;
    for (const auto& s : *path)
        if (s.op != Op::Close) last = &s;
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(endOf(*last).x, c.end.x, 1e-9) << c.data;
    EXPECT_NEAR(endOf(*last).y, c.end.y, 1e-9) << c.data;
}

// Relative commands add up: m 10 10, l 5 0, l 0 5 ends at (15, 15), and 1e-3,2E1 followed by l+1-1
// ends at (1.001, 19). A sign or a second point starts a new number, so .5.5 is a pair. In 0020
// the first two digits are the arc's flags and 20 is the x. Drawing on after z inserts a move back
// to the start, which is why that case reads MLZML.
INSTANTIATE_TEST_SUITE_P(
    PathData, ParseGood,
    testing::Values(GoodPath{"M 0 0 L 10 0 L 10 10 Z", "MLLZ", {10, 10}},
                    GoodPath{"m 10 10 l 5 0 l 0 5 z", "MLLZ", {15, 15}},
                    GoodPath{"M0 0 10 0 10 10", "MLL", {10, 10}},        // pairs after M are lines
                    GoodPath{"m1 1 2 2 1 0", "MLL", {4, 3}},             // ... relative after m
                    GoodPath{"M 1 2 H 5 V 7 h -1 v -1", "MLLLL", {4, 6}},
                    GoodPath{"M.5.5L-.5-.5", "ML", {-0.5, -0.5}},
                    GoodPath{"M1e-3,2E1 l+1-1", "ML", {1.001, 19}},
                    GoodPath{"M0 0 C 0 10 10 10 10 0 S 20 -10 20 0", "MCC", {20, 0}},
                    GoodPath{"M0 0 Q 5 10 10 0 T 20 0 t 10 0", "MQQQ", {30, 0}},
                    GoodPath{"M 10 10 l 5 0 z l 0 5", "MLZML", {10, 15}},  // after z: from the subpath's start
                    GoodPath{"M0 0 A 10 10 0 0 1 20 0", "MCC", {20, 0}},
                    GoodPath{"M0 0 a10 10 0 0020 0", "MCC", {20, 0}},      // flags without separators
                    GoodPath{"M0 0 A 0 5 0 0 1 20 0", "ML", {20, 0}},      // no radius: a line
                    GoodPath{"\n M 0 , 0\tL 3 4 \n", "ML", {3, 4}}));

TEST(PathData, ReflectsControlPointsForSmoothCurves)
{
    auto c = rt::parsePathData("M0 0 C 0 10 10 10 10 0 S 20 -10 20 0");
    ASSERT_TRUE(c);
    // Segment 2 is the S curve, after the move and the first cubic. That cubic's second control
    // point (10, 10), mirrored through its end (10, 0), gives (10, -10).
    EXPECT_DOUBLE_EQ((*c)[2].p[0].x, 10);
    EXPECT_DOUBLE_EQ((*c)[2].p[0].y, -10);

    auto q = rt::parsePathData("M0 0 Q 5 10 10 0 T 20 0");
    ASSERT_TRUE(q);
    EXPECT_DOUBLE_EQ((*q)[2].p[0].x, 15);
    EXPECT_DOUBLE_EQ((*q)[2].p[0].y, -10);

    // Without a curve before, the control point is the current point.
    auto s = rt::parsePathData("M5 5 S 10 10 20 5");
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ((*s)[1].p[0].x, 5);
    EXPECT_DOUBLE_EQ((*s)[1].p[0].y, 5);
}

TEST(PathData, ArcsFollowTheSweepAndGrowTooSmallRadii)
{
    // Sweep 1 from left to right passes above (y grows downward); radius 1 is scaled up to 10.
    for (const char* d : {"M0 0 A 10 10 0 0 1 20 0", "M0 0 A 1 1 0 0 1 20 0"}) {
        auto p = rt::parsePathData(d);
        ASSERT_TRUE(p) << d;
        rt::Rect b = rt::pathBounds(*p);
        EXPECT_NEAR(b.x, 0, 1e-6) << d;
        EXPECT_NEAR(b.y, -10, 1e-3) << d;
        EXPECT_NEAR(b.w, 20, 1e-6) << d;
        EXPECT_NEAR(b.h, 10, 1e-3) << d;
    }
    auto below = rt::parsePathData("M0 0 A 10 10 0 0 0 20 0");
    ASSERT_TRUE(below);
    EXPECT_NEAR(rt::pathBounds(*below).bottom(), 10, 1e-3);

    // A quarter turn, or the three quarters round the other centre.
    auto small = rt::parsePathData("M0 0 A 10 10 0 0 1 10 10");
    auto large = rt::parsePathData("M0 0 A 10 10 0 1 1 10 10");
    ASSERT_TRUE(small && large);
    // The small arc turns round (0, 10) and fills a 10 by 10 corner; the large one turns round
    // (10, 0), so it spans x 0 to 20 and y -10 to 10.
    rt::Rect s = rt::pathBounds(*small), l = rt::pathBounds(*large);
    EXPECT_NEAR(s.w, 10, 1e-3);
    EXPECT_NEAR(s.h, 10, 1e-3);
    EXPECT_NEAR(l.y, -10, 1e-3);
    EXPECT_NEAR(l.w, 20, 1e-3);
    EXPECT_NEAR(l.h, 20, 1e-3);
}

TEST(PathData, EmptyDataIsAnEmptyPath)
{
    auto p = rt::parsePathData("  ");
    // Blank data is valid: the result holds a path without segments, unlike the rejected strings
    // below, which give no result at all.
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->empty());
}

class ParseBad : public testing::TestWithParam<const char*> {};

TEST_P(ParseBad, IsRejected) { EXPECT_FALSE(rt::parsePathData(GetParam())) << GetParam(); }

// An error late in the string voids the whole path: the trailing comma and 1e999, beyond the range
// of a double, both come after a valid move.
INSTANTIATE_TEST_SUITE_P(PathData, ParseBad,
                         testing::Values("L 0 0",                    // no start
                                         "5 5",                      // numbers without command
                                         "M 0",                      // missing coordinate
                                         "M 0 0 L 1",                // incomplete pair
                                         "M 0 0 C 1 1 2 2",          // cubic short of its end
                                         "M 0 0 X 1 1",              // unknown command
                                         "M 1e 2",                   // empty exponent
                                         "M . 0",                    // a point is no number
                                         "M 0,,0",                   // two commas
                                         "M 0 0 L 1 2,",             // trailing comma
                                         "M 0 0 Z 1 1",              // numbers after close
                                         "M 0 0 A 1 1 0 2 0 5 5",    // flag must be 0 or 1
                                         "M 0 0 L 1 1e999"));        // overflow

Primitive prim(Kind k)
{
    Primitive p;
    p.kind = k;
    return p;
}

Primitive filled(Primitive p)
{
    p.fill = rt::Rgba{};
    // For a Path primitive the outline comes from the path already stored here, so it is read
    // before being replaced.
    p.path = rt::outlineOf(p);
    return p;
}

Primitive stroked(Primitive p, double width)
{
    p.stroke = rt::Rgba{};
    p.lineWidth = width;
    p.path = rt::outlineOf(p);
    return p;
}

Primitive unpainted(Primitive p)
{
    p.path = rt::outlineOf(p);
    return p;
}

Primitive box(Kind k, rt::Rect b, double radius = 0)
{
    Primitive p = prim(k);
    p.box = b;
    p.radius = radius;
    return p;
}

Primitive points(Kind k, std::vector<Point> pts)
{
    Primitive p = prim(k);
    p.points = std::move(pts);
    return p;
}

Primitive pathOf(const char* d)
{
    Primitive p = prim(Kind::Path);
    // The result is dereferenced unchecked, so d must be path data that parses.
    p.path = *rt::parsePathData(d);
    return p;
}

struct ShapeCase {
    const char* what;
    Primitive shape;
    rt::Rect bounds;
    std::vector<Point> in, out;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.what; }

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, BoundsAndHits)
{
    const auto& c = GetParam();
    rt::Drawing d;
    d.primitives.push_back(c.shape);
    rt::Rect b = d.bounds();
    EXPECT_NEAR(b.x, c.bounds.x, 1e-6) << c.what;
    EXPECT_NEAR(b.y, c.bounds.y, 1e-6) << c.what;
    EXPECT_NEAR(b.w, c.bounds.w, 1e-6) << c.what;
    EXPECT_NEAR(b.h, c.bounds.h, 1e-6) << c.what;
    // Hits reach a little past the painted line: the width 2 stroke ends at y 1, yet 1.9 counts as
    // on it and 2.5 does not.
    for (Point p : c.in) EXPECT_TRUE(d.hit(p)) << c.what << " at " << p.x << "," << p.y;
    for (Point p : c.out) EXPECT_FALSE(d.hit(p)) << c.what << " at " << p.x << "," << p.y;
}

// The rounded corner's centre is (5, 5), and (0.5, 0.5) lies about 6.4 from it, outside the radius
// of 5. The open path is filled as if closed from (10, 10) to (0, 0), so (8, 2) is in and (2, 8)
// out. Halfway along, the cubic stands at three quarters of its control height, 7.5 of 10, and the
// quad at half, 5.
INSTANTIATE_TEST_SUITE_P(
    Drawing, Shapes,
    testing::Values(
        ShapeCase{"filled rect", filled(box(Kind::Rect, {10, 10, 20, 10})), {10, 10, 20, 10},
                  {{15, 15}, {10, 10}, {30, 20}}, {{9, 15}, {31, 15}, {15, 21}}},
        // A stroke widens the bounds by half its width; an outline only takes the pointer near its line.
        ShapeCase{"stroked rect", stroked(box(Kind::Rect, {10, 10, 20, 10}), 4), {8, 8, 24, 14},
                  {{10, 15}, {7.5, 15}, {30, 12}}, {{20, 15}, {6, 15}}},
        ShapeCase{"unpainted rect", unpainted(box(Kind::Rect, {0, 0, 10, 10})), {0, 0, 10, 10}, {{5, 5}}, {{12, 5}}},
        ShapeCase{"rounded rect", filled(box(Kind::RoundRect, {0, 0, 20, 20}, 5)), {0, 0, 20, 20},
                  {{10, 10}, {0.5, 10}, {10, 0.5}}, {{0.5, 0.5}, {19.5, 19.5}}},
        ShapeCase{"ellipse", filled(box(Kind::Ellipse, {0, 0, 40, 20})), {0, 0, 40, 20},
                  {{20, 10}, {39, 10}, {20, 1}}, {{2, 2}, {38, 18}}},
        ShapeCase{"line", stroked(points(Kind::Line, {{0, 0}, {10, 0}}), 2), {-1, -1, 12, 2},
                  {{5, 1.9}, {-1.5, 0}}, {{5, 2.5}, {13, 0}}},
        ShapeCase{"polyline", stroked(points(Kind::Polyline, {{0, 0}, {10, 0}, {10, 10}}), 1), {-0.5, -0.5, 11, 11},
                  {{10, 5}, {5, 0}}, {{5, 5}, {0, 10}}},
        ShapeCase{"polygon", filled(points(Kind::Polygon, {{0, 0}, {10, 0}, {0, 10}})), {0, 0, 10, 10},
                  {{2, 2}, {4.9, 4.9}}, {{6, 6}, {-1, 5}}},
        // The inner square runs the other way round: a hole under the non-zero rule.
        ShapeCase{"path with a hole", filled(pathOf("M0 0 L10 0 L10 10 L0 10 Z M3 3 L3 7 L7 7 L7 3 Z")),
                  {0, 0, 10, 10}, {{1, 1}, {8, 5}}, {{5, 5}, {11, 5}}},
        ShapeCase{"open path filled", filled(pathOf("M0 0 L10 0 L10 10")), {0, 0, 10, 10}, {{8, 2}}, {{2, 8}}},
        // Curve bounds follow the curve, not its control points (which reach y 10).
        ShapeCase{"cubic", filled(pathOf("M0 0 C 0 10 10 10 10 0 Z")), {0, 0, 10, 7.5}, {{5, 5}}, {{5, 8}}},
        ShapeCase{"quad", filled(pathOf("M0 0 Q 5 10 10 0 Z")), {0, 0, 10, 5}, {{5, 4}}, {{5, 6}}},
        ShapeCase{"svg", unpainted(box(Kind::Svg, {5, 5, 30, 20})), {5, 5, 30, 20}, {{6, 6}, {34, 24}}, {{4, 6}}}));

TEST(Drawing, BoundsUniteItsShapes)
{
    rt::Drawing d;
    d.primitives = {filled(box(Kind::Rect, {0, 0, 10, 10})), filled(box(Kind::Ellipse, {20, -5, 10, 10}))};
    rt::Rect b = d.bounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.y, -5);
    EXPECT_DOUBLE_EQ(b.right(), 30);
    EXPECT_DOUBLE_EQ(b.bottom(), 10);
    EXPECT_TRUE(d.hit({25, 0}));
    // This point is inside the united bounds but in the gap between the shapes, so a hit test has
    // to go by shape.
    EXPECT_FALSE(d.hit({15, 0}));
}

TEST(Drawing, ShapesWithoutABuiltOutlineStillWork)
{
    rt::Drawing d;
    // p.path is not filled in here, so bounds and hits have to be worked out from the kind and the
    // box.
    Primitive p = box(Kind::Rect, {0, 0, 10, 10});
    p.fill = rt::Rgba{};
    d.primitives.push_back(p);
    EXPECT_DOUBLE_EQ(d.bounds().w, 10);
    EXPECT_TRUE(d.hit({5, 5}));
}

TEST(Drawing, OutlinesCloseTheirAreas)
{
    EXPECT_EQ(opsOf(rt::outlineOf(box(Kind::Rect, {0, 0, 1, 1}))), "MLLLZ");
    EXPECT_EQ(opsOf(rt::outlineOf(box(Kind::Ellipse, {0, 0, 2, 2}))), "MCCCCZ");
    // Four sides alternate with four corner curves; a radius of 0 drops the curves and gives a
    // plain rectangle. A polyline stays open, a polygon is closed.
    EXPECT_EQ(opsOf(rt::outlineOf(box(Kind::RoundRect, {0, 0, 10, 10}, 2))), "MLCLCLCLCZ");
    EXPECT_EQ(opsOf(rt::outlineOf(box(Kind::RoundRect, {0, 0, 10, 10}, 0))), "MLLLZ");
    EXPECT_EQ(opsOf(rt::outlineOf(points(Kind::Polyline, {{0, 0}, {1, 0}, {1, 1}}))), "MLL");
    EXPECT_EQ(opsOf(rt::outlineOf(points(Kind::Polygon, {{0, 0}, {1, 0}, {1, 1}}))), "MLLZ");
    // A radius above half the side is cut to it: still inside its box.
    rt::Rect b = rt::pathBounds(rt::outlineOf(box(Kind::RoundRect, {0, 0, 10, 4}, 50)));
    EXPECT_NEAR(b.w, 10, 1e-9);
    EXPECT_NEAR(b.h, 4, 1e-9);
}

}  // namespace
