#include <cmath>

#include "drawing_compare.h"
#include "paint_context.h"
#include "picture_cache.h"
#include "platform/core/drawing.h"

namespace rtqt {

bool paintDrawingCached(PaintContext& ctx, const rt::Drawing& d, const QTransform& t)
{
    static PictureCache<rt::Drawing, sameDrawing> cache(20 * 1024 * 1024, 4, 4000);
    const double r = ctx.pixelRatio;
    const QTransform device = t * QTransform::fromScale(r, r);
    if (std::abs(device.determinant()) < 1e-9) return true;  // flattened: nothing shows
    const PictureKey key = pictureKey(device, ctx.tint, r);
    const Picture* pic = cache.get(&d, d, key, [&] {
        rt::Rect b = d.bounds();
        return makePicture(ctx.stage, QRectF(b.x, b.y, b.w, b.h), key, ctx.tint,
                           [&](PaintContext& sub, const QTransform& local) { paintDrawingDirectly(sub, d, local); });
    });
    if (!pic) return false;
    blitPicture(ctx, *pic, t);
    return true;
}

}  // namespace rtqt
