#include "picture_cache.h"

#include <algorithm>
#include <cmath>

#include "svg_cache.h"

namespace rtqt {

namespace {
constexpr qint64 kMaxPixels = 1024 * 1024;
constexpr int kMargin = 1;  // device pixels around the bounds, for anti-aliasing
}  // namespace

PictureKey pictureKey(const QTransform& device, std::optional<rt::Rgb> tint, double ratio, double opacity)
{
    return {device.m11(), device.m12(),  device.m21(), device.m22(), tint ? int(tint->hex()) : -1,
            ratio,        int(std::clamp(std::lround(opacity * 256), 0L, 256L))};
}

std::optional<Picture> makePicture(rt::Stage& stage, const QRectF& localBounds, const PictureKey& key,
                                   std::optional<rt::Rgb> tint, const PaintFn& paint)
{
    const QTransform linear(key.m11, key.m12, key.m21, key.m22, 0, 0);
    const QRectF dev = linear.mapRect(localBounds);
    const int x0 = int(std::floor(dev.left())) - kMargin, y0 = int(std::floor(dev.top())) - kMargin;
    const qint64 w = qint64(std::ceil(dev.right())) + kMargin - x0, h = qint64(std::ceil(dev.bottom())) + kMargin - y0;
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) return std::nullopt;
    Picture pic;
    pic.image = QImage(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    pic.image.fill(Qt::transparent);
    pic.offset = {x0, y0};
    {
        QPainter p(&pic.image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        PaintContext sub(p, stage, QTransform(), 1);
        sub.intoPicture = true;
        paint(sub, linear * QTransform::fromTranslate(-x0, -y0));
    }
    if (tint) tintImage(pic.image, *tint);
    if (key.alpha < 256) {
        QPainter p(&pic.image);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.setOpacity(key.alpha / 256.0);
        p.fillRect(pic.image.rect(), Qt::black);
    }
    pic.image.setDevicePixelRatio(key.ratio);
    return pic;
}

void blitPicture(PaintContext& ctx, const Picture& pic, const QTransform& t)
{
    const double r = ctx.pixelRatio;
    const double ox = std::round(t.dx() * r), oy = std::round(t.dy() * r);
    const QPointF at((ox + pic.offset.x()) / r, (oy + pic.offset.y()) / r);
    if (ctx.cull && !ctx.cull->intersects(QRectF(at, QSizeF(pic.image.size()) / r))) return;
    ctx.setTransform(QTransform());
    ctx.applyOpacity(1);
    ctx.p.drawImage(at, pic.image);
}

}  // namespace rtqt
