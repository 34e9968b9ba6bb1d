/*
 * Turns SVG files into pixels, either straight through a painter or as images cached by file,
 * size, pixel ratio and tint. Both ways share one parsed renderer per file. The caches are
 * function-local statics without a lock, so calls must come from one thread.
 */
#include "svg_cache.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>
#include <map>
#include <memory>
#include <tuple>

#include "picture_cache.h"
#include "tint.h"

namespace rtqt {

namespace {
// Resident memory matters more than re-rendering a drawing after a burst of new sizes; the
// budget grows with the window's pixels.
constexpr qint64 kImageBudget = 12 * 1024 * 1024;
constexpr int kMaxSide = 4096;

QSvgRenderer* rendererFor(const std::string& file)
{
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> renderers;
    // Renderers are Qt objects: they go with the application, not after it.
    static const bool cleared = (qAddPostRoutine([] { renderers.clear(); }), true);
    (void)cleared;
    auto it = renderers.find(file);
    // An unreadable file is stored as a null renderer, which keeps later calls from parsing it and
    // printing the message again.
    if (it == renderers.end()) {
        auto r = std::make_unique<QSvgRenderer>(QString::fromStdString(file));
        if (!r->isValid()) {
            std::cerr << "drawing file '" << file << "': missing or not a readable SVG drawing; nothing is painted\n";
            r.reset();
        }
        it = renderers.emplace(file, std::move(r)).first;
    }
    return it->second.get();
}

// The ratio is part of the key because it is stored in the image itself: equal pixels for another
// ratio need their own entry.
struct Key {
    std::string file;
    int w, h;
    double ratio;
    int tint;  // -1: none
    bool operator<(const Key& o) const
    {
        return std::tie(file, w, h, ratio, tint) < std::tie(o.file, o.w, o.h, o.ratio, o.tint);
    }
};
}  // namespace

bool renderSvg(QPainter& p, const std::string& file, const QRectF& box)
{
    QSvgRenderer* r = rendererFor(file);
    if (!r) return false;
    r->render(&p, box);
    return true;
}

QImage svgImage(const std::string& file, QSize pixels, double pixelRatio, std::optional<rt::Rgb> tint)
{
    static std::map<Key, QImage> images;
    static qint64 bytes = 0;
    if (pixels.isEmpty()) return {};
    // Each side is limited by itself, before the key is made: 5000 by 1000 becomes 4096 by 1000
    // and shares its entry with 6000 by 1000.
    pixels = pixels.boundedTo(QSize(kMaxSide, kMaxSide));
    Key key{file, pixels.width(), pixels.height(), pixelRatio, tint ? int(tint->hex()) : -1};
    if (auto it = images.find(key); it != images.end()) return it->second;
    QSvgRenderer* r = rendererFor(file);
    if (!r) return {};
    QImage img(pixels, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The painter must be finished before the image is tinted and handed out, hence the inner
        // block.
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        r->render(&p, QRectF(0, 0, pixels.width(), pixels.height()));
    }
    if (tint) tintImage(img, *tint);
    img.setDevicePixelRatio(pixelRatio);  // set once here: setting it later would copy the pixels
    // Everything goes at once, not the oldest first. At a scale of 1 the budget is 12,582,912
    // bytes: three images of 1000 by 1000 at 4 bytes a pixel fit, and a fourth empties the cache
    // before it is added. Images already handed out stay valid, as QImage shares its pixels by
    // reference count.
    if (bytes + img.sizeInBytes() > qint64(double(kImageBudget) * budgetScale())) {
        images.clear();
        bytes = 0;
    }
    bytes += img.sizeInBytes();
    images.emplace(std::move(key), img);
    return img;
}

}  // namespace rtqt
