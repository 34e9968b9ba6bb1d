// Golden pictures of the painter: a small stage built in code is rendered and compared
// with tests/qt/golden/*.png, allowing for small anti-aliasing differences.
//
// A missing or outdated golden fails the test. To write them after a deliberate change:
//   PAILLASSE_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build/default/tests/qt_tests --gtest_filter='Golden*'
// and look at the new pictures before committing them. On a mismatch the picture
// actually painted is left in the test's temporary folder, named in the failure.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/core/combo_box.h"
#include "platform/core/graphics.h"
#include "platform/core/text_field.h"
#include "qt_test_support.h"

#ifndef GOLDEN_DIR
#error "GOLDEN_DIR must name the folder of the golden pictures"
#endif

namespace {

using Kind = rt::Primitive::Kind;

constexpr const char* kFlask = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="120" viewBox="0 0 100 120">
  <defs><linearGradient id="liquid" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="#7fd0ff"/><stop offset="1" stop-color="#1060c0"/></linearGradient></defs>
  <path d="M38 5 H62 V45 L92 110 Q95 117 86 117 H14 Q5 117 8 110 L38 45 Z" fill="#eef6fb" stroke="#334" stroke-width="3"/>
  <path d="M24 80 H76 L89 109 Q91 114 85 114 H15 Q9 114 11 109 Z" fill="url(#liquid)"/>
</svg>)svg";

rt::TextStyle style(double size, std::uint32_t colour = 0x000000, bool bold = false)
{
    rt::TextStyle s;
    s.size = size;
    s.colour = rt::Rgb::fromHex(colour);
    s.bold = bold;
    return s;
}

std::shared_ptr<rt::TextField> makeText(const std::string& t, rt::TextStyle s, double x, double y, double w, double h)
{
    auto f = std::make_shared<rt::TextField>();
    f->setStyle(s);
    f->setBox(w, h);
    f->setText(t);
    f->setPosition(x, y);
    return f;
}

// Every kind of content the painter knows, on one stage.
class Scene : public TestStage {
public:
    explicit Scene(const QString& svgFile)
    {
        stage.addChild(rectShape({0, 0, 800, 600}, 0xf4f1e8));

        auto title = makeText("Température de l’eau : é à ’", style(22, 0x203040, true), 20, 12, 520, 32);
        title->setStatic(true);
        stage.addChild(title);

        auto answer = makeText("12,5", style(16), 20, 60, 120, 26);
        answer->setEditable(true);
        answer->setBorder(true);
        answer->setBackground(rgba(0xffffff));
        stage.addChild(answer);
        stage.setFocus(answer.get());

        auto centred = makeText("centré", style(14, 0x802000), 160, 60, 120, 26);
        rt::TextStyle cs = centred->style();
        cs.align = rt::TextStyle::Align::Centre;
        centred->setStyle(cs);
        centred->setBorder(true);
        stage.addChild(centred);

        auto notes = makeText("Le bécher contient de l’eau salée. On chauffe doucement et l’on note la température "
                          "toutes les minutes, jusqu’à l’ébullition.",
                          style(13), 20, 100, 200, 70);
        notes->setMultiline(true);
        notes->setWordWrap(true);
        notes->setBorder(true);
        notes->setBackground(rgba(0xffffff));
        notes->setScrollV(2);
        stage.addChild(notes);
        auto bar = std::make_shared<rt::ScrollBar>();
        bar->setTarget(notes);
        bar->setBarHeight(70);
        bar->setPosition(222, 100);
        stage.addChild(bar);

        // A tinted group: a red ellipse with a black outline and a green square, all in blue.
        auto tinted = std::make_shared<rt::DisplayObject>();
        tinted->addChild(shape({box(Kind::Ellipse, {0, 0, 90, 60}, rgba(0xd02020), rgba(0x000000), 4)}));
        tinted->addChild(rectShape({60, 30, 50, 50}, 0x20a020));
        tinted->setTint(rt::Rgb{0x1e, 0x64, 0xc8});
        tinted->setPosition(300, 70);
        stage.addChild(tinted);

        // Half transparent over stripes.
        for (int i = 0; i < 5; ++i) stage.addChild(rectShape({440.0 + i * 24, 60, 12, 110}, 0x222222));
        auto veil = shape({box(Kind::RoundRect, {0, 0, 120, 70}, rgba(0xff8800), rgba(0x884400), 2, 14)});
        veil->setAlpha(0.5);
        veil->setPosition(430, 80);
        stage.addChild(veil);

        // Rotated and scaled.
        auto turned = std::make_shared<rt::DisplayObject>();
        turned->addChild(rectShape({-40, -15, 80, 30}, 0x6a3d9a));
        auto label = makeText("tourné", style(14, 0xffffff), -30, -10, 60, 20);
        label->setStatic(true);
        turned->addChild(label);
        turned->setRotation(30);
        turned->setScale(1.4);
        turned->setPosition(680, 120);
        stage.addChild(turned);

        // A path with a quadratic curve, from SVG path data.
        rt::Primitive wave;
        wave.kind = Kind::Path;
        wave.path = *rt::parsePathData("M 0 30 Q 50 -30 100 30 T 200 30 L 200 60 L 0 60 Z");
        wave.fill = rgba(0x4db6ac);
        wave.stroke = rgba(0x00695c);
        wave.lineWidth = 2;
        auto sea = shape({wave});
        sea->setPosition(300, 200);
        stage.addChild(sea);

        // A lead drawn by code on a scaled object: the line keeps 3 stage pixels.
        auto lead = std::make_shared<rt::DisplayObject>();
        lead->graphics().lineStyle(3, rt::Rgb{0xc0, 0x10, 0x10});
        lead->graphics().moveTo(0, 0);
        lead->graphics().curveTo(20, 30, 40, 0);
        lead->graphics().lineTo(60, 10);
        lead->setScale(4);
        lead->setPosition(520, 300);
        stage.addChild(lead);

        // Drawing files: as placed, at half size, and turned.
        for (int i = 0; i < 3; ++i) {
            rt::Primitive svg;
            svg.kind = Kind::Svg;
            svg.box = {0, 0, 100, 120};
            svg.svgFile = svgFile.toStdString();
            auto flask = shape({svg});
            flask->setPosition(440 + i * 110, 440);
            if (i == 1) flask->setScale(0.5);
            if (i == 2) flask->setRotation(-20);
            stage.addChild(flask);
        }

        // A closed list showing its choice, and an open one with its prompt, over a shape
        // stacked above it, the pointer on its third row.
        auto chosen = std::make_shared<rt::ComboBox>();
        chosen->setBoxWidth(140);
        for (auto s : {"acide", "neutre", "basique"}) chosen->addItem(s);
        chosen->setSelectedIndex(1);
        chosen->setPosition(20, 200);
        stage.addChild(chosen);

        auto open = std::make_shared<rt::ComboBox>();
        open->setBoxWidth(160);
        open->setPrompt("choisir");
        for (auto s : {"eau", "éthanol", "huile", "acétone", "glycérol"}) open->addItem(s);
        open->setRowCount(4);
        open->setPosition(20, 250);
        stage.addChild(open);
        stage.addChild(rectShape({100, 260, 140, 90}, 0x8e24aa));
        open->open();
        stage.pointerMove({60, 250 + 22 + 2 * 22 + 10});
    }
};

struct Diff {
    double mean = 0;  // mean absolute difference per channel
    int differing = 0;  // pixels with a channel off by more than the tolerance
};

Diff compare(const QImage& a, const QImage& b)
{
    Diff d;
    QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            int dr = std::abs(qRed(p[col]) - qRed(q[col])), dg = std::abs(qGreen(p[col]) - qGreen(q[col])),
                db = std::abs(qBlue(p[col]) - qBlue(q[col]));
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > 48) ++d.differing;
        }
    }
    d.mean = sum / (3.0 * x.width() * x.height());
    return d;
}

void expectGolden(const QImage& actual, const QString& name)
{
    const QString golden = QDir(GOLDEN_DIR).filePath(name);
    if (qEnvironmentVariableIsSet("PAILLASSE_UPDATE_GOLDEN")) {
        QDir().mkpath(GOLDEN_DIR);
        ASSERT_TRUE(actual.save(golden, "PNG")) << "cannot write " << golden.toStdString();
        std::cout << "wrote " << golden.toStdString() << "\n";
        return;
    }
    QImage expected(golden);
    ASSERT_FALSE(expected.isNull()) << golden.toStdString()
                                    << " is missing: run with PAILLASSE_UPDATE_GOLDEN=1 to create it";
    ASSERT_EQ(expected.size(), actual.size()) << name.toStdString();
    Diff d = compare(actual, expected);
    const int allowed = actual.width() * actual.height() / 500;  // 0.2 %
    if (d.mean > 0.8 || d.differing > allowed) {
        QString out = QDir(QString::fromStdString(::testing::TempDir())).filePath("actual-" + name);
        actual.save(out, "PNG");
        ADD_FAILURE() << name.toStdString() << " differs from its golden: mean " << d.mean << ", " << d.differing
                      << " pixels off (allowed " << allowed << "); painted: " << out.toStdString();
    }
}

class Golden : public ::testing::Test {
protected:
    void SetUp() override
    {
        qtApp();
        ASSERT_TRUE(dir_.isValid());
        svg_ = dir_.filePath("flask.svg");
        QFile f(svg_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kFlask);
    }
    QTemporaryDir dir_;
    QString svg_;
};

TEST_F(Golden, SceneAtStageSize)
{
    Scene s(svg_);
    expectGolden(rtqt::renderImage(s.stage, 800, 600), "scene_800x600.png");
}

TEST_F(Golden, SceneLetterboxedInAWideWindow)
{
    Scene s(svg_);
    expectGolden(rtqt::renderImage(s.stage, 1000, 500), "scene_1000x500.png");
}

}  // namespace
