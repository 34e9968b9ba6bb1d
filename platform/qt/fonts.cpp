#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
#include <cmath>

namespace rtqt {

namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/dejavu/";

bool addFace(const char* file, bool required, std::string* error)
{
    QString path = QString(kFontDir) + file;
    if (!QFile::exists(path)) {
        if (required && error)
            *error = "font file " + path.toStdString() + " is missing (install the package fonts-dejavu-core)";
        return !required;
    }
    if (QFontDatabase::addApplicationFont(path) < 0) {
        if (required && error) *error = "font file " + path.toStdString() + " cannot be read as a font";
        return !required;
    }
    return true;
}
}  // namespace

void useBundledFontsOnly()
{
    static bool done = false;
    if (done) return;
    done = true;
    FcConfig* own = FcConfigCreate();
    if (!own) return;
    if (FcConfigBuildFonts(own)) FcConfigSetCurrent(own);
    FcConfigDestroy(own);  // the current configuration keeps its own reference
}

bool loadBundledFont(std::string* error)
{
    static bool loaded = false;
    if (loaded) return true;
    if (!addFace("DejaVuSans.ttf", true, error) || !addFace("DejaVuSans-Bold.ttf", true, error)) return false;
    loaded = true;
    return true;
}

namespace {
// Few screens lean their text: registering a face reads its whole character map.
void loadObliqueFaces()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    addFace("DejaVuSans-Oblique.ttf", false, nullptr);
    addFace("DejaVuSans-BoldOblique.ttf", false, nullptr);
}
}  // namespace

QFont fontFor(const rt::TextStyle& style)
{
    if (style.italic) loadObliqueFaces();
    QFont f(QString::fromStdString(style.font));
    f.setFamilies({QString::fromStdString(style.font), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(1, int(std::lround(style.size))));
    f.setBold(style.bold);
    f.setItalic(style.italic);
    // Unhinted advances keep the layout the same at every scale and on every device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

}  // namespace rtqt
