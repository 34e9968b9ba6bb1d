/*
 * Brings path text and drawing primitives into one form, a list of move, line, curve and close
 * segments, and answers bounds and hit questions on it. parsePathData reads text through a small
 * lexer and rejects the whole text at the first error, while outlineOf builds the same kind of
 * segments for boxes, ellipses and point lists. Bounds come from the extremes of the curves
 * themselves; hit tests flatten curves into short chords and examine the edges. Drawing::bounds is
 * computed on first use and kept, and Drawing::hit uses it to dismiss distant points before
 * looking at any outline.
 */
#include "drawing.h"

#include <charconv>
#include <cmath>

namespace rt {

namespace {

using Op = PathSegment::Op;

// Control-point distance that makes a cubic follow a quarter circle.
constexpr double kKappa = 0.5522847498307936;

// In these builders control points come first and the end point last; flatten and pathBounds read
// the array in that order.
PathSegment moveTo(Point p) { return {Op::Move, {p}}; }
PathSegment lineTo(Point p) { return {Op::Line, {p}}; }
PathSegment quadTo(Point c, Point p) { return {Op::Quad, {c, p}}; }
PathSegment cubicTo(Point c1, Point c2, Point p) { return {Op::Cubic, {c1, c2, p}}; }
PathSegment closePath() { return {Op::Close, {}}; }

// ---- path data ----------------------------------------------------------------

class PathLexer {
public:
    // Holds a view, so the text must outlive the lexer.
    explicit PathLexer(std::string_view s) : s_(s) {}

    void skipBlanks() { skipFrom(i_); }
    bool atEnd()
    {
        skipBlanks();
        return i_ >= s_.size();
    }
    char peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
    // Does no range check: call it after atEnd has returned false.
    char take() { return s_[i_++]; }

    // Whether another argument follows (after blanks and at most one comma); consumes the separator only then.
    bool argumentFollows()
    {
        // Scouts with a copy of the position. In "L1 2," the comma is therefore left in place, and
        // the command loop then rejects it as an unknown command.
        std::size_t j = i_;
        skipFrom(j);
        if (j < s_.size() && s_[j] == ',') {
            ++j;
            skipFrom(j);
        }
        if (j >= s_.size()) return false;
        char c = s_[j];
        if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+') {
            i_ = j;
            return true;
        }
        return false;
    }

    // Reads one number and moves the position on success alone. Scanning stops where a second
    // point or a sign begins, so "1.5.5-2" yields 1.5, .5 and -2 without separators. The first
    // argument of a command may not be preceded by a comma.
    std::optional<double> number(bool first)
    {
        if (!first && !argumentFollows()) return std::nullopt;
        skipBlanks();
        std::size_t start = i_, j = i_;
        if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
        std::size_t digits = 0;
        while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j, ++digits;
        if (j < s_.size() && s_[j] == '.') {
            ++j;
            while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j, ++digits;
        }
        // Digits on both sides of the point are counted together, so "5." and ".5" pass and "."
        // fails.
        if (digits == 0) return std::nullopt;
        if (j < s_.size() && (s_[j] == 'e' || s_[j] == 'E')) {
            ++j;
            if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
            std::size_t expDigits = 0;
            while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') ++j, ++expDigits;
            if (expDigits == 0) return std::nullopt;
        }
        // std::from_chars does not accept a leading plus sign.
        if (s_[start] == '+') ++start;
        double v = 0;
        auto [end, ec] = std::from_chars(s_.data() + start, s_.data() + j, v);
        // The conversion must use exactly the scanned text; a value out of range or not finite
        // fails as well.
        if (ec != std::errc() || end != s_.data() + j || !std::isfinite(v)) return std::nullopt;
        i_ = j;
        return v;
    }

    // Arc flags are one digit each and may stand without a separator ("a5 5 0 0020 0").
    std::optional<bool> flag()
    {
        if (!argumentFollows()) return std::nullopt;
        char c = peek();
        if (c != '0' && c != '1') return std::nullopt;
        // Takes a single character, so "0020" gives two flags and leaves 20 for the next number.
        ++i_;
        return c == '1';
    }

private:
    void skipFrom(std::size_t& j) const
    {
        while (j < s_.size() && (s_[j] == ' ' || s_[j] == '\t' || s_[j] == '\n' || s_[j] == '\r' || s_[j] == '\f')) ++j;
    }

    std::string_view s_;
    std::size_t i_ = 0;
};

// Endpoint arc (SVG form) to cubic segments of at most a quarter turn each.
void appendArc(Path& out, Point p0, double rx, double ry, double rotationDeg, bool large, bool sweep, Point p1)
{
    // An arc that ends where it starts adds nothing; it does not become a full ellipse.
    if (p0.x == p1.x && p0.y == p1.y) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    if (rx == 0 || ry == 0) {
        out.push_back(lineTo(p1));
        return;
    }
    // Works in the ellipse's own axes, with the origin at the middle of the chord, so the centre
    // can be solved without rotation.
    double phi = rotationDeg * M_PI / 180.0, cs = std::cos(phi), sn = std::sin(phi);
    double dx2 = (p0.x - p1.x) / 2, dy2 = (p0.y - p1.y) / 2;
    double x1 = cs * dx2 + sn * dy2, y1 = -sn * dx2 + cs * dy2;
    double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
    // The radii are too small to span the chord, so both grow by the same factor. From (0,0) to
    // (10,0) with radii 3, lambda is 25/9 and the radii become 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Rounding after that growth can push the numerator just below zero, which would make the root
    // NaN.
    double coef = std::sqrt(std::max(0.0, num / den));
    // Two ellipses pass through both points; the sign chooses the centre that matches the two
    // flags.
    if (large == sweep) coef = -coef;
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (p0.x + p1.x) / 2, cy = sn * cxp + cs * cyp + (p0.y + p1.y) / 2;

    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry, vx = (-x1 - cxp) / rx, vy = (-y1 - cyp) / ry;
    double theta = angle(1, 0, ux, uy), delta = angle(ux, uy, vx, vy);
    // atan2 gives the shorter way round, so a turn is added or removed to follow the sweep: -90
    // degrees with sweep set becomes 270.
    if (!sweep && delta > 0) delta -= 2 * M_PI;
    if (sweep && delta < 0) delta += 2 * M_PI;

    // At most a quarter turn per piece: 270 degrees gives 3. The small allowance keeps an exact
    // half turn from rounding up to 3 pieces instead of 2.
    int n = std::max(1, int(std::ceil(std::fabs(delta) / (M_PI / 2) - 1e-9)));
    // The handle length as a fraction of the tangent. For a quarter turn it equals kKappa, about
    // 0.5523; for a negative step it is negative too, so the handles point the right way.
    double step = delta / n, k = 4.0 / 3.0 * std::tan(step / 4);
    auto at = [&](double t) {
        return Point{cx + rx * std::cos(t) * cs - ry * std::sin(t) * sn, cy + rx * std::cos(t) * sn + ry * std::sin(t) * cs};
    };
    auto tangent = [&](double t) {
        return Point{-rx * std::sin(t) * cs - ry * std::cos(t) * sn, -rx * std::sin(t) * sn + ry * std::cos(t) * cs};
    };
    for (int i = 0; i < n; ++i) {
        double t1 = theta + i * step, t2 = t1 + step;
        // The last piece ends on p1 itself rather than a computed point, so the next segment joins
        // without a gap.
        Point a = at(t1), b = i == n - 1 ? p1 : at(t2), da = tangent(t1), db = tangent(t2);
        out.push_back(cubicTo({a.x + k * da.x, a.y + k * da.y}, {b.x - k * db.x, b.y - k * db.y}, b));
    }
}

// Expects an upper-case letter. -1 marks an unknown command, as distinct from Z, which takes no
// arguments.
int argumentCount(char upper)
{
    switch (upper) {
    case 'M': case 'L': case 'T': return 2;
    case 'H': case 'V': return 1;
    case 'S': case 'Q': return 4;
    case 'C': return 6;
    case 'A': return 7;
    case 'Z': return 0;
    default: return -1;
    }
}

// ---- flattening ----------------------------------------------------------------

struct Polyline {
    std::vector<Point> points;
    // Closing is a flag; the starting point is not repeated at the end.
    bool closed = false;
};

double dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// About one chord per two units of control polygon, which is at least as long as the curve. A
// length of 25 gives 13 steps; beyond 128 the count stays at 64.
int curveSteps(std::initializer_list<Point> hull)
{
    double len = 0;
    const Point* prev = nullptr;
    for (const Point& p : hull) {
        if (prev) len += dist(*prev, p);
        prev = &p;
    }
    return std::clamp(int(std::ceil(len / 2)), 2, 64);
}

std::vector<Polyline> flatten(const Path& path)
{
    std::vector<Polyline> out;
    Point cur{};
    // A segment that follows a close starts a new polyline at cur, which the close has set back to
    // the subpath's start.
    auto open = [&]() -> Polyline& {
        if (out.empty() || out.back().closed) out.push_back({{cur}, false});
        return out.back();
    };
    for (const auto& s : path) {
        switch (s.op) {
        case Op::Move:
            cur = s.p[0];
            // A move with nothing after it leaves a one-point polyline, which nearPath tests as a
            // dot.
            out.push_back({{cur}, false});
            break;
        case Op::Line:
            open().points.push_back(s.p[0]);
            cur = s.p[0];
            break;
        case Op::Quad: {
            auto& pl = open();
            int n = curveSteps({cur, s.p[0], s.p[1]});
            for (int i = 1; i <= n; ++i) {
                double t = double(i) / n, u = 1 - t;
                pl.points.push_back({u * u * cur.x + 2 * u * t * s.p[0].x + t * t * s.p[1].x,
                                     u * u * cur.y + 2 * u * t * s.p[0].y + t * t * s.p[1].y});
            }
            cur = s.p[1];
            break;
        }
        case Op::Cubic: {
            auto& pl = open();
            int n = curveSteps({cur, s.p[0], s.p[1], s.p[2]});
            for (int i = 1; i <= n; ++i) {
                double t = double(i) / n, u = 1 - t;
                double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                pl.points.push_back({a * cur.x + b * s.p[0].x + c * s.p[1].x + d * s.p[2].x,
                                     a * cur.y + b * s.p[0].y + c * s.p[1].y + d * s.p[2].y});
            }
            cur = s.p[2];
            break;
        }
        case Op::Close:
            // A repeated close finds the last polyline already closed and does nothing.
            if (!out.empty() && !out.back().closed) {
                out.back().closed = true;
                cur = out.back().points.front();
            }
            break;
        }
    }
    return out;
}

double distanceToSegment(Point p, Point a, Point b)
{
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Clamping the projection makes points beyond an end measure to that end; a zero-length
    // segment is treated as a point.
    double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return dist(p, {a.x + t * dx, a.y + t * dy});
}

// Every edge of the polylines; `closing` adds the edge back to the start of each.
template <class F>
void forEachEdge(const std::vector<Polyline>& lines, bool closing, F f)
{
    for (const auto& pl : lines) {
        for (std::size_t i = 1; i < pl.points.size(); ++i) f(pl.points[i - 1], pl.points[i]);
        // With two points the way back would only repeat the single edge.
        if ((closing || pl.closed) && pl.points.size() > 2) f(pl.points.back(), pl.points.front());
    }
}

bool nearPath(const Path& path, Point p, double tolerance)
{
    auto lines = flatten(path);
    bool near = false;
    // Open subpaths are not closed here, because a stroke does not cover the gap between their
    // ends.
    forEachEdge(lines, false, [&](Point a, Point b) { near = near || distanceToSegment(p, a, b) <= tolerance; });
    for (const auto& pl : lines)
        if (pl.points.size() == 1) near = near || dist(p, pl.points[0]) <= tolerance;
    return near;
}

// ---- curve extremes ---------------------------------------------------------------

void include(Rect& r, bool& any, Point p)
{
    // The first point replaces the default rectangle, which would otherwise pull the origin into
    // the box.
    if (!any) {
        r = {p.x, p.y, 0, 0};
        any = true;
        return;
    }
    r = r.united({p.x, p.y, 0, 0});
}

// Roots in (0, 1) of a t^2 + b t + c.
std::vector<double> unitRoots(double a, double b, double c)
{
    std::vector<double> t;
    // Falls back to the linear case when the square term vanishes, avoiding a division by almost
    // zero. If both terms vanish there is no root.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) t.push_back(-c / b);
    } else {
        double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            double sq = std::sqrt(disc);
            t.push_back((-b + sq) / (2 * a));
            t.push_back((-b - sq) / (2 * a));
        }
    }
    // The ends are left out because callers include them already. The negated test also removes
    // NaN.
    std::erase_if(t, [](double v) { return !(v > 0 && v < 1); });
    return t;
}

// A box given with a negative size, as the same box with a positive one.
Rect positive(Rect b)
{
    // For example, x 10 with width -4 becomes x 6 with width 4.
    if (b.w < 0) b.x += b.w, b.w = -b.w;
    if (b.h < 0) b.y += b.h, b.h = -b.h;
    return b;
}

Path rectPath(const Rect& b)
{
    return {moveTo({b.x, b.y}), lineTo({b.right(), b.y}), lineTo({b.right(), b.bottom()}), lineTo({b.x, b.bottom()}),
            closePath()};
}

// The result may refer to scratch, so scratch must live as long as the result is used. An explicit
// path takes precedence over the shape's kind.
const Path& outlineOrBuilt(const Primitive& p, Path& scratch)
{
    if (!p.path.empty() || p.kind == Primitive::Kind::Path) return p.path;
    scratch = outlineOf(p);
    return scratch;
}

}  // namespace

// Turns all commands into absolute segments, expanding H, V, S, T and A into lines and curves. Any
// error discards the whole result, while blank text gives an empty path rather than none. cur is
// the pen, start is where Z returns to, and the last control points serve S and T.
std::optional<Path> parsePathData(std::string_view d)
{
    PathLexer lex(d);
    Path out;
    Point cur{}, start{}, lastCubic{}, lastQuad{};
    enum class Prev { Other, Cubic, Quad } prev = Prev::Other;
    bool needMove = false;  // after Z without a new M, the next segment starts at the subpath's start

    while (!lex.atEnd()) {
        char cmd = lex.peek();
        char upper = char(cmd >= 'a' && cmd <= 'z' ? cmd - 32 : cmd);
        int argc = argumentCount(upper);
        if (argc < 0) return std::nullopt;
        if (out.empty() && upper != 'M') return std::nullopt;
        lex.take();
        bool rel = cmd != upper;
        if (upper == 'Z') {
            out.push_back(closePath());
            cur = start;
            prev = Prev::Other;
            needMove = true;
            continue;
        }
        bool first = true;
        // Repeats the command for as long as arguments follow, so "L1 1 2 2" gives two lines.
        do {
            double a[7];
            for (int i = 0; i < argc; ++i) {
                std::optional<double> v;
                if (upper == 'A' && (i == 3 || i == 4)) {
                    auto f = lex.flag();
                    if (f) v = *f ? 1.0 : 0.0;
                } else {
                    v = lex.number(first && i == 0);
                }
                if (!v) return std::nullopt;
                a[i] = *v;
            }
            first = false;
            // Relative points are measured from the pen at the start of the segment, so cur must
            // not move until all points of a command have been computed.
            auto point = [&](double x, double y) { return rel ? Point{cur.x + x, cur.y + y} : Point{x, y}; };
            if (upper == 'M') {
                cur = start = point(a[0], a[1]);
                out.push_back(moveTo(cur));
                needMove = false;
                prev = Prev::Other;
                // rel and argc stay as they were: "m1 1 2 2" moves to (1,1) and draws a line to
                // (3,3).
                upper = 'L';  // further pairs are line segments
                continue;
            }
            if (needMove) {
                // "M0 0 L5 0 Z L5 5" gets an extra move to (0,0) here, so the new subpath has an
                // explicit start.
                out.push_back(moveTo(cur));
                needMove = false;
            }
            switch (upper) {
            case 'L': cur = point(a[0], a[1]); out.push_back(lineTo(cur)); prev = Prev::Other; break;
            case 'H': cur = {rel ? cur.x + a[0] : a[0], cur.y}; out.push_back(lineTo(cur)); prev = Prev::Other; break;
            case 'V': cur = {cur.x, rel ? cur.y + a[0] : a[0]}; out.push_back(lineTo(cur)); prev = Prev::Other; break;
            case 'C': {
                Point c1 = point(a[0], a[1]), c2 = point(a[2], a[3]), p = point(a[4], a[5]);
                out.push_back(cubicTo(c1, c2, p));
                lastCubic = c2;
                cur = p;
                prev = Prev::Cubic;
                break;
            }
            case 'S': {
                // Mirrors the previous second control point through the pen: pen (10,0) and
                // control (8,3) give (12,-3). After anything but a cubic, the pen itself is used.
                Point c1 = prev == Prev::Cubic ? Point{2 * cur.x - lastCubic.x, 2 * cur.y - lastCubic.y} : cur;
                Point c2 = point(a[0], a[1]), p = point(a[2], a[3]);
                out.push_back(cubicTo(c1, c2, p));
                lastCubic = c2;
                cur = p;
                prev = Prev::Cubic;
                break;
            }
            case 'Q': {
                Point c = point(a[0], a[1]), p = point(a[2], a[3]);
                out.push_back(quadTo(c, p));
                lastQuad = c;
                cur = p;
                prev = Prev::Quad;
                break;
            }
            case 'T': {
                Point c = prev == Prev::Quad ? Point{2 * cur.x - lastQuad.x, 2 * cur.y - lastQuad.y} : cur;
                Point p = point(a[0], a[1]);
                out.push_back(quadTo(c, p));
                // The implied control point is remembered, so a chain of T commands keeps
                // mirroring.
                lastQuad = c;
                cur = p;
                prev = Prev::Quad;
                break;
            }
            case 'A': {
                Point p = point(a[5], a[6]);
                appendArc(out, cur, a[0], a[1], a[2], a[3] != 0, a[4] != 0, p);
                cur = p;
                prev = Prev::Other;
                break;
            }
            }
        } while (lex.argumentFollows());
    }
    return out;
}

Path outlineOf(const Primitive& p)
{
    using K = Primitive::Kind;
    const Rect b = positive(p.box);
    switch (p.kind) {
    case K::Rect:
    case K::Svg:
        return rectPath(b);
    case K::RoundRect: {
        // Limited to half the shorter side so that corners cannot overlap: a 40 by 10 box with
        // radius 8 gets 5.
        double r = std::clamp(p.radius, 0.0, std::min(b.w, b.h) / 2);
        if (r <= 0) return rectPath(b);
        double k = kKappa * r, l = b.x, t = b.y, rt = b.right(), bt = b.bottom();
        return {moveTo({l + r, t}),
                lineTo({rt - r, t}),
                cubicTo({rt - r + k, t}, {rt, t + r - k}, {rt, t + r}),
                lineTo({rt, bt - r}),
                cubicTo({rt, bt - r + k}, {rt - r + k, bt}, {rt - r, bt}),
                lineTo({l + r, bt}),
                cubicTo({l + r - k, bt}, {l, bt - r + k}, {l, bt - r}),
                lineTo({l, t + r}),
                cubicTo({l, t + r - k}, {l + r - k, t}, {l + r, t}),
                closePath()};
    }
    case K::Ellipse: {
        Point c = b.centre();
        // Four quarter curves starting at the right end; each handle is kKappa times the radius on
        // its axis.
        double rx = b.w / 2, ry = b.h / 2, kx = kKappa * rx, ky = kKappa * ry;
        return {moveTo({c.x + rx, c.y}),
                cubicTo({c.x + rx, c.y + ky}, {c.x + kx, c.y + ry}, {c.x, c.y + ry}),
                cubicTo({c.x - kx, c.y + ry}, {c.x - rx, c.y + ky}, {c.x - rx, c.y}),
                cubicTo({c.x - rx, c.y - ky}, {c.x - kx, c.y - ry}, {c.x, c.y - ry}),
                cubicTo({c.x + kx, c.y - ry}, {c.x + rx, c.y - ky}, {c.x + rx, c.y}),
                closePath()};
    }
    case K::Line:
    case K::Polyline:
    case K::Polygon: {
        Path out;
        for (const auto& pt : p.points) out.push_back(out.empty() ? moveTo(pt) : lineTo(pt));
        // Polygons alone are closed; lines and polylines keep their ends open.
        if (p.kind == K::Polygon && !out.empty()) out.push_back(closePath());
        return out;
    }
    case K::Path:
        return p.path;
    }
    return {};
}

Rect pathBounds(const Path& path)
{
    Rect r;
    bool any = false;
    Point cur{}, start{};
    for (const auto& s : path) {
        switch (s.op) {
        case Op::Move:
            start = s.p[0];
            [[fallthrough]];
        case Op::Line:
            include(r, any, s.p[0]);
            cur = s.p[0];
            break;
        case Op::Quad: {
            Point c = s.p[0], e = s.p[1];
            include(r, any, cur);
            include(r, any, e);
            for (int axis = 0; axis < 2; ++axis) {
                double p0 = axis ? cur.y : cur.x, p1 = axis ? c.y : c.x, p2 = axis ? e.y : e.x;
                // The derivative of a quadratic is linear, hence the zero square term. For 0, 10,
                // 0 on one axis the root is 0.5 and the extreme is 5, so the box stops short of
                // the control point.
                for (double t : unitRoots(0, 2 * (p0 - 2 * p1 + p2), 2 * (p1 - p0))) {
                    double u = 1 - t;
                    include(r, any, {u * u * cur.x + 2 * u * t * c.x + t * t * e.x, u * u * cur.y + 2 * u * t * c.y + t * t * e.y});
                }
            }
            cur = e;
            break;
        }
        case Op::Cubic: {
            Point c1 = s.p[0], c2 = s.p[1], e = s.p[2];
            include(r, any, cur);
            include(r, any, e);
            for (int axis = 0; axis < 2; ++axis) {
                double p0 = axis ? cur.y : cur.x, p1 = axis ? c1.y : c1.x, p2 = axis ? c2.y : c2.x, p3 = axis ? e.y : e.x;
                // The cubic's derivative is quadratic, so an axis can add up to two turning points
                // inside the curve.
                for (double t : unitRoots(3 * (-p0 + 3 * p1 - 3 * p2 + p3), 6 * (p0 - 2 * p1 + p2), 3 * (p1 - p0))) {
                    double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
                    include(r, any, {a * cur.x + b * c1.x + c * c2.x + d * e.x, a * cur.y + b * c1.y + c * c2.y + d * e.y});
                }
            }
            cur = e;
            break;
        }
        case Op::Close:
            cur = start;
            break;
        }
    }
    return r;
}

bool pathContains(const Path& path, Point p)
{
    auto lines = flatten(path);
    int winding = 0;
    bool onEdge = false;
    // Every subpath counts as closed for filling; non-zero winding rule.
    forEachEdge(lines, true, [&](Point a, Point b) {
        // The winding count is not dependable for a point exactly on an edge, so edges count as
        // inside by distance.
        if (distanceToSegment(p, a, b) <= 1e-9) onEdge = true;
        double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // An edge includes its lower y and excludes its upper y, so a vertex shared by two edges
        // is not counted twice. For (5,5) in a square from 0 to 10 built by rectPath, the right
        // edge adds 1, the left adds nothing, and the point is inside.
        if (a.y <= p.y) {
            if (b.y > p.y && side > 0) ++winding;
        } else if (b.y <= p.y && side < 0) {
            --winding;
        }
    });
    return onEdge || winding != 0;
}

Rect Drawing::bounds() const
{
    // Later calls return the stored box without looking at the primitives again.
    if (!bounds_) bounds_ = computeBounds();
    return *bounds_;
}

Rect Drawing::computeBounds() const
{
    Rect r;
    bool any = false;
    for (const auto& prim : primitives) {
        Path scratch;
        Rect b = prim.kind == Primitive::Kind::Svg ? positive(prim.box) : pathBounds(outlineOrBuilt(prim, scratch));
        if (prim.stroke && prim.kind != Primitive::Kind::Svg) {
            // A stroke is centred on its outline, so half its width lies outside on each side.
            double h = prim.lineWidth / 2;
            b = {b.x - h, b.y - h, b.w + 2 * h, b.h + 2 * h};
        }
        r = any ? r.united(b) : b;
        any = true;
    }
    return r;
}

bool Drawing::hit(Point local) const
{
    using K = Primitive::Kind;
    Rect b = bounds();
    // The margin of 1 leaves room for the same slack granted to strokes below.
    if (!Rect{b.x - 1, b.y - 1, b.w + 2, b.h + 2}.contains(local)) return false;
    for (const auto& prim : primitives) {
        if (prim.kind == K::Svg) {
            if (positive(prim.box).contains(local)) return true;
            continue;
        }
        Path scratch;
        const Path& outline = outlineOrBuilt(prim, scratch);
        // A primitive with neither fill nor stroke still takes hits, both inside and along its
        // outline.
        bool unpainted = !prim.fill && !prim.stroke;
        if (prim.kind != K::Line && (prim.fill || unpainted) && pathContains(outline, local)) return true;
        // Half the line width plus one unit, so that thin lines can be hit: a width of 2 accepts
        // points up to 2 units away.
        if ((prim.stroke || unpainted) && nearPath(outline, local, prim.lineWidth / 2 + 1)) return true;
    }
    return false;
}

}  // namespace rt
