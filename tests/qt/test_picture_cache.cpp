#include "platform/qt/picture_cache.h"

#include <gtest/gtest.h>

namespace {

bool sameInt(const int& a, const int& b) { return a == b; }

// Pictures of 10 x 10 pixels: 400 bytes each.
struct Maker {
    int made = 0;
    std::optional<rtqt::Picture> operator()()
    {
        ++made;
        rtqt::Picture p;
        p.tiles.push_back({QImage(10, 10, QImage::Format_ARGB32_Premultiplied), {}, {10, 10}});
        return p;
    }
};

rtqt::PictureKey scaled(double s) { return {s, 0, 0, s, -1, 1}; }

TEST(PictureCache, KeepsAPicturePerOwnerContentAndTransform)
{
    rtqt::PictureCache<int, sameInt> cache(1 << 20, 2, 100);
    Maker make;
    int owner = 0;
    const rtqt::Picture* a = cache.get(&owner, 1, scaled(1), std::ref(make));
    EXPECT_EQ(cache.get(&owner, 1, scaled(1), std::ref(make)), a);
    EXPECT_EQ(make.made, 1);
    cache.get(&owner, 1, scaled(2), std::ref(make));  // another scale: a second picture
    cache.get(&owner, 1, scaled(1), std::ref(make));
    EXPECT_EQ(make.made, 2);
    cache.get(&owner, 1, scaled(3), std::ref(make));  // a third: the one used longest ago goes
    cache.get(&owner, 1, scaled(1), std::ref(make));
    EXPECT_EQ(make.made, 3);
    cache.get(&owner, 1, scaled(2), std::ref(make));
    EXPECT_EQ(make.made, 4);
    // Other content at the same address (a drawing died, another took its place) is made anew.
    cache.get(&owner, 7, scaled(1), std::ref(make));
    EXPECT_EQ(make.made, 5);
}

const QSizeF kSmallWindow(800, 600);

// Deferred content is painted by the caller in the first pass that asks for it, however
// often that pass asks (a drawing several objects show), and made into a picture in the next.
TEST(PictureCache, DeferredContentIsAPictureFromItsSecondPass)
{
    rtqt::PictureCache<int, sameInt> cache(1 << 20, 2, 100);
    Maker make;
    int owner = 0;
    rtqt::beginPaintPass(kSmallWindow);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.get(&owner, 1, scaled(1), std::ref(make), true), nullptr);
    rtqt::beginPaintPass(kSmallWindow);
    const rtqt::Picture* made = cache.get(&owner, 1, scaled(1), std::ref(make), true);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(cache.get(&owner, 1, scaled(1), std::ref(make), true), made);
    EXPECT_EQ(make.made, 1);
}

TEST(PictureCache, OverTheBudgetTheLeastRecentlyUsedGo)
{
    rtqt::PictureCache<int, sameInt> cache(4 * 400, 1, 100);  // room for four pictures
    Maker make;
    int owners[6];
    auto use = [&](int i) {
        rtqt::beginPaintPass(kSmallWindow);  // one pass each, so that none is kept for its pass
        cache.get(&owners[i], i, scaled(1), std::ref(make));
    };
    for (int i = 0; i < 4; ++i) use(i);
    use(0);  // the first is used again
    use(4);  // over budget: down to three quarters
    EXPECT_EQ(make.made, 5);
    use(0);
    use(3);
    EXPECT_EQ(make.made, 5);  // kept: used lately
    use(1);
    EXPECT_EQ(make.made, 6);  // gone: used longest ago
}

// A stage that shows more than the budget keeps what it shows: a new picture at the start
// of a pass (an object turning) does not drop the pictures the rest of the pass is about to use.
TEST(PictureCache, AStageBusierThanTheBudgetKeepsWhatItShows)
{
    rtqt::PictureCache<int, sameInt> cache(4 * 400, 4, 100);  // room for four pictures
    Maker make;
    int owners[10];
    const int passes = 20;
    for (int n = 1; n <= passes; ++n) {
        rtqt::beginPaintPass(kSmallWindow);
        cache.get(&owners[9], 9, scaled(1 + n / 100.0), std::ref(make));  // a new scale each pass
        for (int i = 0; i < 9; ++i) cache.get(&owners[i], i, scaled(1), std::ref(make));
    }
    EXPECT_EQ(make.made, 9 + passes);
}

// Passes that each use little leave the budget to the window's size: a window of more
// pixels keeps as many times more.
TEST(PictureCache, TheBudgetFollowsThePixels)
{
    int owners[8];
    for (const QSizeF window : {kSmallWindow, QSizeF(3840, 2160)}) {
        SCOPED_TRACE(window.width());
        rtqt::PictureCache<int, sameInt> cache(4 * 400, 1, 100);  // four pictures at 1920 x 1080
        Maker make;
        auto pass = [&](int i) {
            rtqt::beginPaintPass(window);
            cache.get(&owners[i], i, scaled(1), std::ref(make));
        };
        for (int i = 0; i < 8; ++i) pass(i);
        pass(0);
        EXPECT_EQ(make.made, window == kSmallWindow ? 9 : 8);
    }
    EXPECT_DOUBLE_EQ(rtqt::budgetScale(), 4);
}

TEST(PictureCache, ContentTooLargeForAPictureIsLeftToTheCaller)
{
    rtqt::PictureCache<int, sameInt> cache(1 << 20, 2, 100);
    int owner = 0;
    int calls = 0;
    auto none = [&]() -> std::optional<rtqt::Picture> {
        ++calls;
        return std::nullopt;
    };
    EXPECT_EQ(cache.get(&owner, 1, scaled(1), none), nullptr);
    EXPECT_EQ(cache.get(&owner, 1, scaled(1), none), nullptr);
    EXPECT_EQ(calls, 2);
}

}  // namespace
