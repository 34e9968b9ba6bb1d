/*
 * Checks the promise that lets the painter skip what lies beneath a drawing. It collects the
 * drawings marked opaque in the shipped JSON files, renders each over transparent pixels at two
 * scales and requires that no pixel is left even partly clear.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/qt/svg_cache.h"
#include "qt_test_support.h"

namespace {

namespace fs = std::filesystem;

struct OpaqueSvg {
    fs::path file;
    double w, h;
};

// Every drawing file the shipped artwork says is opaque.
std::vector<OpaqueSvg> opaqueSvgs()
{
    std::vector<OpaqueSvg> found;
    for (const auto& e : fs::recursive_directory_iterator(SOURCE_ASSETS)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        const auto doc = nlohmann::json::parse(in);
        // A std::function, because the lambda has to call itself by name to reach nested objects
        // and arrays.
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
            // The file name is relative to the JSON file's directory; entries 2 and 3 of the box
            // are its width and height.
            if (j.is_object() && j.contains("svg") && j.value("opaque", false))
                found.push_back({e.path().parent_path() / j["svg"].get<std::string>(), j["box"][2], j["box"][3]});
            if (j.is_structured())
                for (const auto& child : j) walk(child);
        };
        walk(doc);
    }
    return found;
}

TEST(ShippedDrawings, ThoseSaidOpaqueCoverTheirWholeBox)
{
    qtApp();
    const auto svgs = opaqueSvgs();
    // With no drawing found the loop would check nothing and pass.
    ASSERT_FALSE(svgs.empty());
    for (const auto& svg : svgs)
        for (double scale : {1.0, 3.6}) {
            SCOPED_TRACE(svg.file.string() + " at scale " + std::to_string(scale));
            // The size is cut to whole pixels and the drawing stretched to exactly that, so no
            // edge pixel is partly covered by rounding alone.
            QImage img(int(svg.w * scale), int(svg.h * scale), QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            ASSERT_TRUE(rtqt::renderSvg(p, svg.file.string(), QRectF(0, 0, img.width(), img.height())));
            p.end();
            int clear = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) clear += qAlpha(img.pixel(x, y)) < 255;
            EXPECT_EQ(clear, 0) << "pixels let what lies beneath show";
        }
}

}  // namespace
