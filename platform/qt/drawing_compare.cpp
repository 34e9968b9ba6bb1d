/*
 * Compares drawings value by value, for callers that need to know whether something painted
 * earlier still holds. sameDrawing checks the paint of each primitive and leaves its shape to
 * sameOutline. Numbers are compared exactly, so the smallest change counts as a difference.
 */
#include "drawing_compare.h"

namespace rtqt {

namespace {
bool samePoint(rt::Point a, rt::Point b) { return a.x == b.x && a.y == b.y; }

bool samePath(const rt::Path& a, const rt::Path& b)
{
    if (a.size() != b.size()) return false;
    // The sizes are equal by now, so one index serves both paths. All three points count, whatever
    // the op.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].op != b[i].op) return false;
        for (int k = 0; k < 3; ++k)
            if (!samePoint(a[i].p[k], b[i].p[k])) return false;
    }
    return true;
}
}  // namespace

bool sameOutline(const rt::Primitive& a, const rt::Primitive& b)
{
    if (a.kind != b.kind || a.radius != b.radius || a.box.x != b.box.x || a.box.y != b.box.y ||
        a.box.w != b.box.w || a.box.h != b.box.h || a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (!samePoint(a.points[i], b.points[i])) return false;
    // Other kinds build their outline from the values above.
    return a.kind == rt::Primitive::Kind::Path ? samePath(a.path, b.path) : a.path.size() == b.path.size();
}

bool sameDrawing(const rt::Drawing& a, const rt::Drawing& b)
{
    if (a.primitives.size() != b.primitives.size()) return false;
    // Primitives are compared by position: the same ones in another order make a different
    // drawing, as later ones paint over earlier ones.
    for (std::size_t i = 0; i < a.primitives.size(); ++i) {
        const rt::Primitive &p = a.primitives[i], &q = b.primitives[i];
        if (!sameOutline(p, q) || p.fill != q.fill || p.stroke != q.stroke || p.lineWidth != q.lineWidth ||
            p.svgFile != q.svgFile)
            return false;
    }
    return true;
}

}  // namespace rtqt
