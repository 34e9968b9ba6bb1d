/*
 * Paints a drawing through a static cache of pictures, handing over its address and its content,
 * which sameDrawing compares; the last callback paints the primitives themselves when a picture
 * has to be made.
 */
#include "drawing_compare.h"
#include "paint_context.h"
#include "picture_cache.h"
#include "platform/core/drawing.h"

namespace rtqt {

void paintDrawingCached(PaintContext& ctx, const rt::Drawing& d, const QTransform& t)
{
    static PictureCache<rt::Drawing, sameDrawing> cache(20 * 1024 * 1024, 4, 4000);
    paintThroughPicture(
        cache, ctx, &d, d, t,
        [&] {
            rt::Rect b = d.bounds();
            return QRectF(b.x, b.y, b.w, b.h);
        },
        [&](PaintContext& c, const QTransform& local) { paintDrawingDirectly(c, d, local); });
}

}  // namespace rtqt
