/*
 * Fills a stage with a repeatable load for timing and keeps part of it moving. The constructor
 * derives shapes, colours and places from loop indices, so equal arguments give the same scene,
 * and it counts what it adds in count_. It remembers some objects in moving_, besides the lead and
 * the hand, and hooks tick() to the stage's Tick event. Each tick then works out their movement
 * from the stage's tick count.
 */
#include "busy_stage.h"

#include <cmath>

#include "platform/core/combo_box.h"
#include "platform/core/drawing.h"
#include "platform/core/graphics.h"
#include "platform/core/text_field.h"

namespace {

using Kind = rt::Primitive::Kind;

rt::Rgba colour(std::uint32_t rgb, std::uint8_t a = 255) { return {rt::Rgb::fromHex(rgb), a}; }

rt::Primitive primitive(Kind kind, rt::Rect box, rt::Rgba fill, rt::Rgba stroke)
{
    rt::Primitive p;
    p.kind = kind;
    p.box = box;
    p.radius = 5;
    p.fill = fill;
    p.stroke = stroke;
    p.lineWidth = 1.5;
    // The points have to be in place before outlineOf() below reads the primitive. The Path kind
    // takes a fixed wave 40 wide instead, whatever the box.
    if (kind == Kind::Polygon) p.points = {{box.x, box.bottom()}, {box.centre().x, box.y}, {box.right(), box.bottom()}};
    if (kind == Kind::Path)
        p.path = *rt::parsePathData("M 0 20 Q 10 0 20 20 T 40 20 L 40 30 L 0 30 Z");
    else
        p.path = rt::outlineOf(p);
    return p;
}

std::shared_ptr<rt::Shape> shape(std::vector<rt::Primitive> prims)
{
    auto d = std::make_shared<rt::Drawing>();
    d->primitives = std::move(prims);
    return std::make_shared<rt::Shape>(d);
}

std::shared_ptr<rt::TextField> text(const std::string& t, double size, double w, double h)
{
    auto f = std::make_shared<rt::TextField>();
    rt::TextStyle s;
    s.size = size;
    f->setStyle(s);
    f->setBox(w, h);
    f->setText(t);
    return f;
}

const char* const kWords[] = {"Température", "pH mesuré", "Masse (g)", "Volume : 25 mL", "Tension U = 4,5 V",
                              "Intensité", "Résistance", "Réponse", "l’éprouvette", "à 20 °C"};
}  // namespace

BusyStage::BusyStage(rt::Stage& stage, const std::string& drawingFile, int objects) : stage_(stage)
{
    auto add = [&](const std::shared_ptr<rt::DisplayObject>& o, rt::DisplayObject& parent) {
        parent.addChild(o);
        ++count_;
    };
    add(shape({primitive(Kind::Rect, {0, 0, 800, 600}, colour(0xf4f1e8), colour(0xf4f1e8))}), stage);

    // 300 drawings in a grid, every kind, some turned.
    const Kind kinds[] = {Kind::Rect, Kind::RoundRect, Kind::Ellipse, Kind::Polygon, Kind::Path};
    for (int i = 0; i < 300; ++i) {
        // The product is reduced before it is added, so the colour stays within 24 bits: i = 1
        // gives 0x206b37, and the sum never passes 0x21003e.
        auto s = shape({primitive(kinds[i % 5], {0, 0, 30, 24}, colour(0x2060a0 + std::uint32_t(i * 2711) % 0x9f9f),
                                  colour(0x203040))});
        // Twenty columns and fifteen rows: the last drawing stands at 751, 542 and, being 30 by
        // 24, still fits the 800 by 600 background.
        s->setPosition(10 + (i % 20) * 39, 10 + (i / 20) * 38);
        if (i % 7 == 0) s->setRotation(i % 90);
        add(s, stage);
        if (i % 10 == 0) moving_.push_back(s);
    }
    // 40 half-transparent veils.
    for (int i = 0; i < 40; ++i) {
        auto s = shape({primitive(Kind::RoundRect, {0, 0, 60, 40}, colour(0xff8800, 160), colour(0x884400))});
        s->setAlpha(0.3 + (i % 5) * 0.1);
        s->setPosition(20 + (i % 10) * 75, 100 + (i / 10) * 110);
        add(s, stage);
    }
    // 20 tinted groups of three drawings.
    for (int i = 0; i < 20; ++i) {
        auto g = std::make_shared<rt::DisplayObject>();
        for (int k = 0; k < 3; ++k) {
            auto s = shape({primitive(kinds[k], {k * 14.0, k * 6.0, 24, 18}, colour(0xd02020), colour(0x000000))});
            g->addChild(s);
            // The drawings go into the group without add(), so they are counted by hand; a group
            // counts as four objects.
            ++count_;
        }
        // Red rises by 0x0b and green by 0x03 a group without carrying over; the last one, i = 19,
        // gets 0xef9dc8.
        g->setTint(rt::Rgb::fromHex(0x1e64c8 + std::uint32_t(i) * 0x0b0300));
        g->setPosition(30 + (i % 10) * 76, 250 + (i / 10) * 60);
        add(g, stage);
        if (i % 4 == 0) moving_.push_back(g);
    }
    // 30 drawing files at three sizes.
    for (int i = 0; i < 30; ++i) {
        rt::Primitive p;
        p.kind = Kind::Svg;
        p.box = {0, 0, 50, 60};
        p.svgFile = drawingFile;
        auto s = shape({p});
        s->setScale(0.6 + (i % 3) * 0.4);
        s->setPosition(15 + (i % 15) * 52, 380 + (i / 15) * 90);
        add(s, stage);
    }
    // 60 texts: labels, wrapped notes, answer fields.
    for (int i = 0; i < 60; ++i) {
        std::shared_ptr<rt::TextField> f;
        if (i % 6 == 0) {
            f = text("On chauffe doucement et l’on note la température toutes les minutes, jusqu’à l’ébullition.",
                     12, 150, 60);
            f->setMultiline(true);
            f->setWordWrap(true);
            f->setBackground(colour(0xffffff));
        } else if (i % 6 == 1) {
            f = text("12,5", 16, 70, 24);
            f->setEditable(true);
            f->setBorder(true);
            f->setBackground(colour(0xffffff));
        } else {
            f = text(kWords[i % 10], 13 + i % 4, 140, 20);
            f->setStatic(true);
        }
        f->setPosition(10 + (i % 6) * 130, 20 + (i / 6) * 56);
        add(f, stage);
        if (i % 6 == 1 && i < 10) stage.setFocus(f.get());
    }
    // Lists, one open, and a scroll bar.
    auto notes = text("Première ligne\nDeuxième ligne\nTroisième ligne\nQuatrième ligne\nCinquième ligne", 12, 150, 40);
    notes->setMultiline(true);
    notes->setPosition(600, 520);
    add(notes, stage);
    auto bar = std::make_shared<rt::ScrollBar>();
    // Five lines at size 12 cannot fit a height of 40, which gives the bar something to scroll.
    bar->setTarget(notes);
    bar->setBarHeight(60);
    bar->setPosition(752, 520);
    add(bar, stage);
    for (int k = 0; k < 2; ++k) {
        auto list = std::make_shared<rt::ComboBox>();
        list->setBoxWidth(150);
        list->setPrompt("choisir");
        for (auto w : kWords) list->addItem(w);
        list->setPosition(200 + k * 200, 540);
        add(list, stage);
        if (k == 1) list->open();
    }
    // Two places are kept for the lead and the hand below. The fixed scene has come to 515 here,
    // so 600 asks for 83 more, and 517 or less for none.
    for (int i = 0; count_ < objects - 2; ++i) {
        auto s = shape({primitive(kinds[i % 5], {0, 0, 12, 10}, colour(0x30a060 + std::uint32_t(i * 1931) % 0x9f9f),
                                  colour(0x203040))});
        // Steps of 13 wrap at 790 and each wrap moves 11 down: i = 61 gives 793, so x is 8 and y
        // is 16.
        s->setPosition(5 + (i * 13) % 790, 5 + ((i * 13) / 790 * 11) % 590);
        if (i % 9 == 0) s->setRotation(i % 60);
        add(s, stage);
    }
    lead_ = std::make_shared<rt::DisplayObject>();
    add(lead_, stage);
    hand_ = shape({primitive(Kind::Ellipse, {0, 0, 20, 20}, colour(0xffcc00), colour(0x000000))});
    hand_->setPosition(400, 300);
    add(hand_, stage);

    // The handler keeps `this`, so this object must stay alive at the same address while the stage
    // ticks.
    stage.on(rt::Ev::Tick, rt::HandlerKey{this, "tick"}, [this](rt::Event&) { tick(); });
}

void BusyStage::tick()
{
    const double t = double(stage_.tickCount());
    hand_->setPosition(400 + 150 * std::sin(t / 20), 300 + 100 * std::cos(t / 25));
    if (quiet_) return;
    for (std::size_t i = 0; i < moving_.size(); ++i) {
        auto& o = moving_[i];
        // These steps add to the present place, unlike the hand's. They follow a sine of about 63
        // ticks and cancel over it, so the objects sway without drifting off; i shifts each one's
        // phase.
        o->setPosition(o->x() + std::sin(t / 10 + double(i)) * 2, o->y() + std::cos(t / 10 + double(i)) * 2);
    }
    rt::Graphics& g = lead_->graphics();
    // Without this the curves of earlier ticks would stay in the drawing.
    g.clear();
    g.lineStyle(3, rt::Rgb{0xc0, 0x10, 0x10});
    g.moveTo(100, 500);
    g.curveTo(300 + 100 * std::sin(t / 15), 600, 500, 450 + 40 * std::cos(t / 20));
}
