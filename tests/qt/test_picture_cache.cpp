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
        p.image = QImage(10, 10, QImage::Format_ARGB32_Premultiplied);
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

TEST(PictureCache, OverTheBudgetTheLeastRecentlyUsedGo)
{
    rtqt::PictureCache<int, sameInt> cache(4 * 400, 1, 100);  // room for four pictures
    Maker make;
    int owners[6];
    for (int i = 0; i < 4; ++i) cache.get(&owners[i], i, scaled(1), std::ref(make));
    cache.get(&owners[0], 0, scaled(1), std::ref(make));  // the first is used again
    cache.get(&owners[4], 4, scaled(1), std::ref(make));  // over budget: down to three quarters
    EXPECT_EQ(make.made, 5);
    cache.get(&owners[0], 0, scaled(1), std::ref(make));
    cache.get(&owners[3], 3, scaled(1), std::ref(make));
    EXPECT_EQ(make.made, 5);  // kept: used lately
    cache.get(&owners[1], 1, scaled(1), std::ref(make));
    EXPECT_EQ(make.made, 6);  // gone: used longest ago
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
