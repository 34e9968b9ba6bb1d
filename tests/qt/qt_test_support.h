#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <vector>

#include "platform/core/drawing.h"
#include "platform/core/stage.h"
#include "platform/qt/front_end.h"

// One QApplication for the whole test program, on the offscreen platform, with the
// bundled font; it goes when the last test has run.
QApplication& qtApp();

// A stage with the Qt text measurement and recording stand-ins for the rest.
struct TestStage {
    TestStage() { qtApp(); }
    rtqt::QtTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};
};

inline rt::Rgba rgba(std::uint32_t rgb, std::uint8_t a = 255) { return {rt::Rgb::fromHex(rgb), a}; }

inline rt::Primitive box(rt::Primitive::Kind kind, rt::Rect r, std::optional<rt::Rgba> fill,
                         std::optional<rt::Rgba> stroke = std::nullopt, double width = 1, double radius = 0)
{
    rt::Primitive p;
    p.kind = kind;
    p.box = r;
    p.fill = fill;
    p.stroke = stroke;
    p.lineWidth = width;
    p.radius = radius;
    p.path = rt::outlineOf(p);
    return p;
}

inline std::shared_ptr<rt::Shape> shape(std::vector<rt::Primitive> prims)
{
    auto d = std::make_shared<rt::Drawing>();
    d->primitives = std::move(prims);
    return std::make_shared<rt::Shape>(d);
}

inline std::shared_ptr<rt::Shape> rectShape(rt::Rect r, std::uint32_t fill, std::uint8_t alpha = 255)
{
    return shape({box(rt::Primitive::Kind::Rect, r, rgba(fill, alpha))});
}

inline QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y); }
