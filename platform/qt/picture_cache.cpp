/*
 * Renders content into premultiplied image tiles for one device transform, then copies them onto
 * whole device pixels. makePicture paints each tile through its own PaintContext and works tint
 * and opacity into the pixels, so blitPicture only has to place them. The key must carry the same
 * tint as the one passed beside it, since the key identifies the finished pixels. The pass number
 * and budget scale are globals that beginPaintPass updates and the cache template reads.
 */
#include "picture_cache.h"

#include <algorithm>
#include <cmath>

#include "tint.h"

namespace rtqt {

namespace {
constexpr qint64 kMaxPixels = 1024 * 1024;    // in one tile, and so in a picture that needs none
constexpr int kTile = 512;                    // the side of a tile
constexpr qint64 kMostPixels = 48 * kMaxPixels;  // past this, a drawing is painted directly
constexpr int kMargin = 1;                    // device pixels around the bounds, for anti-aliasing
constexpr double kBudgetPixels = 1920.0 * 1080.0;

std::uint64_t gPass = 0;
double gScale = 1;

// Whether every pixel of `image` is the same opaque colour.
bool oneOpaqueColour(const QImage& image)
{
    // Needs a non-empty 32-bit image; makePicture's tiles are at least one pixel each way.
    const QRgb first = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
    if (qAlpha(first) != 255) return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [first](QRgb c) { return c != first; })) return false;
    }
    return true;
}
}  // namespace

void beginPaintPass(QSizeF devicePixels)
{
    ++gPass;
    gScale = std::max(1.0, devicePixels.width() * devicePixels.height() / kBudgetPixels);
}

std::uint64_t paintPass() { return gPass; }
double budgetScale() { return gScale; }

PictureKey pictureKey(const QTransform& device, std::optional<rt::Rgb> tint, double ratio, double opacity)
{
    // Translation is left out, so moved content finds its picture again. An opacity of 0.5 gives
    // 128, and 0.999 rounds to 256, which counts as opaque.
    return {device.m11(), device.m12(),  device.m21(), device.m22(), tint ? int(tint->hex()) : -1,
            ratio,        int(std::clamp(std::lround(opacity * 256), 0L, 256L))};
}

std::optional<Picture> makePicture(rt::Stage& stage, const QRectF& localBounds, const PictureKey& key,
                                   std::optional<rt::Rgb> tint, const PaintFn& paint)
{
    const QTransform linear(key.m11, key.m12, key.m21, key.m22, 0, 0);
    const QRectF dev = linear.mapRect(localBounds);
    // Checked before any conversion to whole pixels, which would overflow.
    const double far = double(kMaxPixels);
    // Written as a negated comparison so that NaN is refused too.
    for (double edge : {dev.left(), dev.top(), dev.right(), dev.bottom()})
        if (!(std::fabs(edge) < far)) return std::nullopt;
    // Rounded outwards, then widened: edges at 0.3 and 10.2 give x0 = -1 and w = 13.
    const int x0 = int(std::floor(dev.left())) - kMargin, y0 = int(std::floor(dev.top())) - kMargin;
    const qint64 w = qint64(std::ceil(dev.right())) + kMargin - x0, h = qint64(std::ceil(dev.bottom())) + kMargin - y0;
    if (w <= 0 || h <= 0 || w * h > kMostPixels) return std::nullopt;
    const bool tiled = w * h > kMaxPixels;
    // Untiled, the longer side makes both loops run once. Tiled, 2000 x 1000 gives 4 x 2 tiles,
    // the last column 464 wide.
    const int side = tiled ? kTile : int(std::max(w, h));
    Picture pic;
    for (int ty = 0; ty < h; ty += side)
        for (int tx = 0; tx < w; tx += side) {
            Picture::Tile tile;
            tile.image = QImage(int(std::min<qint64>(side, w - tx)), int(std::min<qint64>(side, h - ty)),
                                QImage::Format_ARGB32_Premultiplied);
            tile.image.fill(Qt::transparent);
            tile.offset = {x0 + tx, y0 + ty};
            {
                QPainter p(&tile.image);
                p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
                PaintContext sub(p, stage, QTransform(), 1);
                sub.intoPicture = true;
                // The shift comes after the linear part, so it counts in device pixels and brings
                // the tile's corner to (0, 0).
                paint(sub, linear * QTransform::fromTranslate(-tile.offset.x(), -tile.offset.y()));
            }
            if (tint) tintImage(tile.image, *tint);
            // DestinationIn scales what is already painted, so overlapping parts fade as one.
            if (key.alpha < 256) {
                QPainter p(&tile.image);
                p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
                p.setOpacity(key.alpha / 256.0);
                p.fillRect(tile.image.rect(), Qt::black);
            }
            // Set only after painting, as QPainter would otherwise scale its coordinates by the
            // ratio.
            tile.image.setDevicePixelRatio(key.ratio);
            tile.size = tile.image.size();
            if (tiled && oneOpaqueColour(tile.image)) {
                tile.colour = tile.image.pixel(0, 0);
                tile.image = QImage();
            }
            pic.tiles.push_back(std::move(tile));
        }
    return pic;
}

QTransform onWholePixels(const QTransform& t, double ratio)
{
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx() * ratio) / ratio,
                      std::round(t.dy() * ratio) / ratio);
}

void blitPicture(PaintContext& ctx, const Picture& pic, const QTransform& t)
{
    const double r = ctx.pixelRatio;
    // Same rounding as onWholePixels, so content does not shift when a picture replaces direct
    // painting.
    const double ox = std::round(t.dx() * r), oy = std::round(t.dy() * r);
    for (const auto& tile : pic.tiles) {
        const QRectF area(QPointF(ox + tile.offset.x(), oy + tile.offset.y()) / r, QSizeF(tile.size) / r);
        if (ctx.cull && !ctx.cull->intersects(area)) continue;
        ctx.setTransform(QTransform());
        // The opacity is already in the pixels and would otherwise apply twice.
        ctx.applyOpacity(1);
        if (tile.image.isNull()) ctx.p.fillRect(area, QColor::fromRgb(tile.colour));
        else ctx.p.drawImage(area.topLeft(), tile.image);
    }
}

}  // namespace rtqt
