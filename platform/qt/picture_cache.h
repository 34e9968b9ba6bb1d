#pragma once

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <QSizeF>
#include <algorithm>
#include <cstdint>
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
// Content larger than one picture should be is kept in tiles; a tile of one opaque colour (the
// inside of a large background) keeps only its colour, filled where it goes, which reads
// nothing and costs no memory.
struct Picture {
    struct Tile {
        QImage image;   // its pixel ratio is the device's; none for a tile of one colour
        QPoint offset;  // top left, in device pixels from the content's origin
        QSize size;     // in device pixels
        QRgb colour = 0;  // of a tile without an image
    };
    std::vector<Tile> tiles;
    qint64 bytes() const
    {
        qint64 n = 0;
        for (const auto& t : tiles) n += t.image.sizeInBytes();
        return n;
    }
};

// Each painting pass is counted, so that no cache drops a picture the pass has used: a screen
// busier than the budget costs more memory, never a redraw of everything at every frame.
// The budgets grow with the window's device pixels, from those of 1920 x 1080.
void beginPaintPass(QSizeF devicePixels);
std::uint64_t paintPass();
double budgetScale();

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

// The picture of content with `localBounds`, or nothing when it is too large even for tiles.
std::optional<Picture> makePicture(rt::Stage& stage, const QRectF& localBounds, const PictureKey& key,
                                   std::optional<rt::Rgb> tint, const PaintFn& paint);

// `t` moved to whole device pixels, where a picture of the content would be blitted.
QTransform onWholePixels(const QTransform& t, double ratio);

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
    // Opaque content is painted directly in the first pass that shows it: most of a screen is
    // painted once, and a picture pays only from a later pass, even for a drawing several
    // objects show (its picture would cost its memory and a blit more at each). Faded content
    // is always a picture, whose opacity is that of the whole rather than of each part.
    const Picture* pic = cache.get(
        owner, content, key, [&] { return makePicture(ctx.stage, bounds(), key, ctx.tint, paint); }, key.alpha == 256);
    if (pic) blitPicture(ctx, *pic, t);
    else paint(ctx, onWholePixels(t, r));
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

    // `deferFirst`: in the first pass that asks for a key, nothing is made and the caller paints.
    template <class Make>
    const Picture* get(const void* owner, const Content& content, const PictureKey& key, Make make,
                       bool deferFirst = false)
    {
        countPass();
        auto it = owners_.find(owner);
        if (it != owners_.end() && !Same(it->second.content, content)) {
            drop(it->second);
            owners_.erase(it);
            it = owners_.end();
        }
        if (it != owners_.end()) {
            touch(it->second);
            for (auto& v : it->second.variants)
                if (v.key == key) {
                    v.used = clock_;
                    if (v.pass != pass_) {
                        v.pass = pass_;
                        passBytes_ += v.picture.bytes();
                    }
                    return &v.picture;
                }
        }
        if (deferFirst && firstSight(it, owner, content, key)) return nullptr;
        std::optional<Picture> pic = make();
        if (!pic) return nullptr;
        const qint64 size = pic->bytes();
        passBytes_ += size;
        if (bytes_ + size > budget() || (it == owners_.end() && owners_.size() >= maxOwners())) {
            evictOldest(size);
            it = owners_.find(owner);
        }
        if (it == owners_.end()) it = addOwner(owner, content);
        auto& vs = it->second.variants;
        if (vs.size() >= variants_) {
            auto oldest = std::min_element(vs.begin(), vs.end(), [](auto& a, auto& b) { return a.used < b.used; });
            bytes_ -= oldest->picture.bytes();
            vs.erase(oldest);
        }
        bytes_ += size;
        vs.push_back({key, std::move(*pic), clock_, pass_});
        return &vs.back().picture;
    }

private:
    struct Variant {
        PictureKey key;
        Picture picture;
        std::uint64_t used;
        std::uint64_t pass;
    };
    struct Entry {
        Content content;
        std::vector<Variant> variants;
        std::vector<std::pair<PictureKey, std::uint64_t>> seen;  // asked for in that pass, not made yet
        std::uint64_t used = 0;
        std::uint64_t pass = 0;
    };
    using Owners = std::unordered_map<const void*, Entry>;

    // How many passes the largest one is remembered: a screen that animates a part of
    // itself must not lose the pictures of its next whole repaint.
    static constexpr std::uint64_t kRememberedPasses = 256;

    // What the last passes used sets the budget, so that a stage showing more than the
    // budget keeps what it shows instead of making it again at every frame.
    void countPass()
    {
        ++clock_;
        if (paintPass() == pass_) return;
        if (pass_ - peakPass_ > kRememberedPasses) {
            peakBytes_ = peakOwners_ = 0;
            peakPass_ = pass_;
        }
        if (passBytes_ >= peakBytes_) peakPass_ = pass_;
        peakBytes_ = std::max(peakBytes_, passBytes_);
        peakOwners_ = std::max(peakOwners_, passOwners_);
        pass_ = paintPass();
        passBytes_ = 0;
        passOwners_ = 0;
    }
    void touch(Entry& e)
    {
        e.used = clock_;
        if (e.pass == pass_) return;
        e.pass = pass_;
        ++passOwners_;
    }
    typename Owners::iterator addOwner(const void* owner, const Content& content)
    {
        auto it = owners_.emplace(owner, Entry{content, {}, {}}).first;
        touch(it->second);
        return it;
    }

    // Notes the key's first sight, true when this pass is the first that asks for it.
    bool firstSight(typename Owners::iterator it, const void* owner, const Content& content, const PictureKey& key)
    {
        if (it == owners_.end()) {
            if (owners_.size() >= maxOwners()) evictOldest(0);
            it = addOwner(owner, content);
        }
        auto& seen = it->second.seen;
        auto k = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
        if (k != seen.end()) {
            if (k->second == pass_) return true;
            seen.erase(k);
            return false;
        }
        if (seen.size() >= variants_) seen.erase(seen.begin());
        seen.push_back({key, pass_});
        return true;
    }
    void drop(Entry& e)
    {
        for (auto& v : e.variants) bytes_ -= v.picture.bytes();
    }
    // Half as much again as the passes use, so that eviction down to three quarters
    // of it keeps all they use.
    qint64 budget() const
    {
        return std::max(qint64(double(budget_) * budgetScale()), std::max(peakBytes_, passBytes_) * 3 / 2);
    }
    std::size_t maxOwners() const
    {
        return std::max(std::size_t(double(maxOwners_) * budgetScale()), std::max(peakOwners_, passOwners_) * 3 / 2);
    }

    // Makes room for `incoming` bytes and one owner, dropping the owners used longest ago
    // down to three quarters of the budget, so that this does not run at every frame; those
    // the current pass has used stay.
    void evictOldest(qint64 incoming)
    {
        std::vector<std::pair<std::uint64_t, const void*>> age;
        for (auto& [owner, e] : owners_)
            if (e.pass != pass_) age.push_back({e.used, owner});
        std::sort(age.begin(), age.end());
        const qint64 room = budget() * 3 / 4 - incoming;
        const std::size_t ownerRoom = maxOwners() * 3 / 4;
        for (auto& [last, owner] : age) {
            if (bytes_ <= room && owners_.size() <= ownerRoom) break;
            auto it = owners_.find(owner);
            drop(it->second);
            owners_.erase(it);
        }
    }

    qint64 budget_;
    std::size_t variants_, maxOwners_;
    Owners owners_;
    qint64 bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::uint64_t pass_ = 0, peakPass_ = 0;
    qint64 passBytes_ = 0, peakBytes_ = 0;
    std::size_t passOwners_ = 0, peakOwners_ = 0;
};

}  // namespace rtqt
