#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>

#include "app/program_icon.h"

namespace {

// The window's icon comes from the picture built into the program: a missing or unreadable
// one leaves the window without an icon, silently.
TEST(ProgramIcon, IsDrawnFromThePictureBuiltIn)
{
    int argc = 1;
    char name[] = "app_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    QImage picture = icon.pixmap(64, 64).toImage();
    ASSERT_EQ(picture.width(), 64);
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) opaque += qAlpha(picture.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 64 * 64 / 2);

    // X sends every size in one request: past 65 535 words, without the big-request
    // extension, the window gets an empty icon.
    long words = 0;
    for (const QSize& s : icon.availableSizes()) words += 2 + s.width() * s.height();
    EXPECT_GE(icon.availableSizes().size(), 4);
    EXPECT_LE(words, 65535);
}

}  // namespace
