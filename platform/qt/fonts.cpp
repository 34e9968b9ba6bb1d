#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
#include <cmath>
#include <string>

namespace rtqt {

namespace {
const char* const kFontFolder = "/usr/share/fonts/truetype/dejavu";  // as the system's cache names it
const std::string kFontDir = std::string(kFontFolder) + "/";
const char* const kFaces[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                              "DejaVuSans-BoldOblique.ttf"};
// Where the system keeps what the font library learnt of each font folder when the fonts were
// installed: a face read from it costs nothing, one registered from its file costs the reading
// of its whole character map.
const char* const kSystemCache = "/var/cache/fontconfig";

bool addFile(const char* file, bool required, std::string* error)
{
    QString path = QString::fromStdString(kFontDir) + file;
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

// Only our four faces of the folder, as the system's cache describes them.
std::string cachedFacesConfig()
{
    std::string xml = "<?xml version=\"1.0\"?><fontconfig><cachedir>";
    xml += kSystemCache;
    xml += "</cachedir><selectfont><acceptfont>";
    for (const char* face : kFaces) xml += "<glob>" + kFontDir + face + "</glob>";
    xml += "</acceptfont><rejectfont><glob>";
    xml += kFontDir;
    xml += "*</glob></rejectfont></selectfont></fontconfig>";
    return xml;
}

// The faces from the system's cache of the folder, when it is there and up to date.
bool addCachedFaces(FcConfig* config)
{
    const auto* dir = reinterpret_cast<const FcChar8*>(kFontFolder);
    const std::string xml = cachedFacesConfig();
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse)) return false;
    FcCache* cache = FcDirCacheLoad(dir, config, nullptr);
    if (!cache) return false;
    FcDirCacheUnload(cache);
    return FcConfigAppFontAddDir(config, dir);
}

// A face the cache did not give (none when it is missing or out of date) is read from its file.
bool addFace(const char* style, const char* file, bool required, std::string* error)
{
    if (QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QLatin1String(style))) return true;
    return addFile(file, required, error);
}
}  // namespace

void useBundledFontsOnly()
{
    static bool done = false;
    if (done) return;
    done = true;
    FcConfig* own = FcConfigCreate();
    if (!own) return;
    if (!FcConfigBuildFonts(own)) {
        FcConfigDestroy(own);
        return;
    }
    addCachedFaces(own);
    FcConfigSetCurrent(own);
    FcConfigDestroy(own);  // the current configuration keeps its own reference
}

bool loadBundledFont(std::string* error)
{
    static bool loaded = false;
    if (loaded) return true;
    if (!addFace("Book", kFaces[0], true, error) || !addFace("Bold", kFaces[1], true, error)) return false;
    loaded = true;
    return true;
}

namespace {
// Few screens lean their text: without the cache, registering a face reads its whole character map.
void loadObliqueFaces()
{
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    addFace("Oblique", kFaces[2], false, nullptr);
    addFace("Bold Oblique", kFaces[3], false, nullptr);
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
