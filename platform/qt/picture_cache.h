#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "paint_context.h"

namespace rtqt {

// Content that rarely changes (drawings, texts) painted once into a picture per device
// transform and blitted on whole device pixels: anti-aliased outlines and glyphs cost far
// more to draw than a picture costs to copy.
struct Picture {
    QImage image;   // its pixel ratio is the device's
    QPoint offset;  // top left, in device pixels from the content's origin
};

// What a picture depends on besides the content: the device transform without its
// translation, the tint, the pixel ratio and the opacity. The opacity is in the picture
// itself, since Qt blends a picture with an opacity of its own several times slower.
struct PictureKey {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    int tint = -1;
    double ratio = 1;
    int alpha = 256;  // in 1/256
    bool operator==(const PictureKey&) const = default;
};

PictureKey pictureKey(const QTransform& device, std::optional<rt::Rgb> tint, double ratio, double opacity);

// Paints content at its local coordinates through the transform given.
using PaintFn = std::function<void(PaintContext&, const QTransform&)>;

// The picture of content with `localBounds`, or nothing when it is too large for one.
std::optional<Picture> makePicture(rt::Stage& stage, const QRectF& localBounds, const PictureKey& key,
                                   std::optional<rt::Rgb> tint, const PaintFn& paint);

// Blits `pic` for content whose local-to-painter transform is `t`.
void blitPicture(PaintContext& ctx, const Picture& pic, const QTransform& t);

template <class Content, bool (*Same)(const Content&, const Content&)>
class PictureCache;

// Paints content through its cached picture, or directly when it is too large for one.
// `bounds` gives the content's local bounds, asked only when a picture is made.
template <class Content, bool (*Same)(const Content&, const Content&), class Bounds>
void paintThroughPicture(PictureCache<Content, Same>& cache, PaintContext& ctx, const void* owner,
                         const Content& content, const QTransform& t, Bounds bounds, const PaintFn& paint)
{
    const double r = ctx.pixelRatio;
    const QTransform device = t * QTransform::fromScale(r, r);
    if (std::abs(device.determinant()) < 1e-9) return;  // flattened: nothing shows
    const PictureKey key = pictureKey(device, ctx.tint, r, ctx.opacity);
    const Picture* pic =
        cache.get(owner, content, key, [&] { return makePicture(ctx.stage, bounds(), key, ctx.tint, paint); });
    if (pic) blitPicture(ctx, *pic, t);
    else paint(ctx, t);
}

// Pictures per owner object. The owner's content is kept beside its pictures, so that an
// address taken over by other content is caught.
template <class Content, bool (*Same)(const Content&, const Content&)>
class PictureCache {
public:
    PictureCache(qint64 budgetBytes, std::size_t variantsPerOwner, std::size_t maxOwners)
        : budget_(budgetBytes), variants_(variantsPerOwner), maxOwners_(maxOwners)
    {
    }

    template <class Make>
    const Picture* get(const void* owner, const Content& content, const PictureKey& key, Make make)
    {
        auto it = owners_.find(owner);
        if (it != owners_.end() && !Same(it->second.content, content)) {
            drop(it->second);
            owners_.erase(it);
            it = owners_.end();
        }
        if (it != owners_.end())
            for (auto& v : it->second.variants)
                if (v.key == key) {
                    v.used = ++clock_;
                    return &v.picture;
                }
        std::optional<Picture> pic = make();
        if (!pic) return nullptr;
        const qint64 size = pic->image.sizeInBytes();
        if (bytes_ + size > budget_ || (it == owners_.end() && owners_.size() >= maxOwners_)) {
            evictOldest(size);
            it = owners_.find(owner);
        }
        if (it == owners_.end()) it = owners_.emplace(owner, Entry{content, {}}).first;
        auto& vs = it->second.variants;
        if (vs.size() >= variants_) {
            auto oldest = std::min_element(vs.begin(), vs.end(), [](auto& a, auto& b) { return a.used < b.used; });
            bytes_ -= oldest->picture.image.sizeInBytes();
            vs.erase(oldest);
        }
        bytes_ += size;
        vs.push_back({key, std::move(*pic), ++clock_});
        return &vs.back().picture;
    }

private:
    struct Variant {
        PictureKey key;
        Picture picture;
        std::uint64_t used;
    };
    struct Entry {
        Content content;
        std::vector<Variant> variants;
    };
    void drop(Entry& e)
    {
        for (auto& v : e.variants) bytes_ -= v.picture.image.sizeInBytes();
    }

    // Makes room for `incoming` bytes and one owner, dropping the pictures used longest ago
    // down to three quarters of the budget, so that this does not run at every frame.
    void evictOldest(qint64 incoming)
    {
        std::vector<std::pair<std::uint64_t, const void*>> age;
        for (auto& [owner, e] : owners_) {
            std::uint64_t last = 0;
            for (auto& v : e.variants) last = std::max(last, v.used);
            age.push_back({last, owner});
        }
        std::sort(age.begin(), age.end());
        const qint64 room = budget_ * 3 / 4 - incoming;
        const std::size_t ownerRoom = maxOwners_ * 3 / 4;
        for (auto& [last, owner] : age) {
            if (bytes_ <= room && owners_.size() <= ownerRoom) break;
            auto it = owners_.find(owner);
            drop(it->second);
            owners_.erase(it);
        }
    }

    qint64 budget_;
    std::size_t variants_, maxOwners_;
    std::unordered_map<const void*, Entry> owners_;
    qint64 bytes_ = 0;
    std::uint64_t clock_ = 0;
};

}  // namespace rtqt
