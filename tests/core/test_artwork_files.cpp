/*
 * Loads small artwork libraries, mostly from temporary folders, and checks that bad drawings,
 * paths leading outside the lab, deep nesting and oversized files are refused with an exact
 * message. Drawing tests write an SVG under lab/, then loadPlacing writes a lab/a.json that names
 * it and loads the folder. The JSON layout is part of the contract, because the expected messages
 * carry its line numbers. Accepted inputs stand beside the refused ones, so that a check made too
 * strict fails here too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/core/library.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using rt::Library;

constexpr const char* kSvgOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";

// The drawing is named on the third line, which is where ":3:" in the expected errors comes from.
// `file` is inserted unescaped, so it must hold no quote or backslash.
std::string placingSvg(const std::string& file)
{
    return "{ \"symbols\": {\n  \"a\": { \"placements\": [\n    { \"draw\": [ { \"svg\": \"" + file +
           "\", \"box\": [0, 0, 10, 10] } ] }\n  ] }\n} }";
}

// Replaces lab/a.json on each call but loads the whole lab folder, so other JSON files left there
// add their own errors. It also checks that a library comes back exactly when there are no errors.
std::vector<std::string> loadPlacing(const TempFolder& folder, const std::string& file)
{
    folder.write("lab/a.json", placingSvg(file));
    rt::ClassRegistry classes;
    auto res = Library::load(folder.path() / "lab", nullptr, classes);
    if (res.errors.empty()) EXPECT_NE(res.library, nullptr);
    else EXPECT_EQ(res.library, nullptr);
    return res.errors;
}

struct BadDrawing {
    const char* what;
    std::string svg;
    // Faults of the drawing as a whole, such as its size or its <use> expansion, carry no line;
    // the others begin with ", line N:", counted inside the SVG.
    const char* problem;  // what follows "'svg' file 'd.svg'"
};

// Found by gtest through the struct's namespace; without it a failing case would be printed as raw
// bytes.
void PrintTo(const BadDrawing& c, std::ostream* os) { *os << c.what; }

class BadDrawingFile : public testing::TestWithParam<BadDrawing> {};

// Drawings are painted long after the library loads: what would fail then, or reach
// outside the lab, is refused with the library, at the line that names the file.
TEST_P(BadDrawingFile, IsRefusedWhenTheLibraryLoads)
{
    const auto& c = GetParam();
    TempFolder folder;
    folder.write("lab/d.svg", c.svg);
    auto errors = loadPlacing(folder, "d.svg");
    // Stops here if the count is wrong, since errors[0] is read next. One fault must give one
    // error, not a trail of them.
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], (folder.path() / "lab/a.json").string() + ":3: symbol 'a': 'svg' file 'd.svg'" + c.problem);
}

// The <svg> element counts as a level too: a depth of 200 makes 201, against a limit of 128.
std::string nested(int depth)
{
    std::string s = kSvgOpen;
    for (int i = 0; i < depth; ++i) s += "<g>";
    for (int i = 0; i < depth; ++i) s += "</g>";
    return s + "</svg>";
}

// Each level places the one below ten times: ten to the power `levels` elements once painted.
std::string nestedUse(int levels)
{
    // The shapes sit in <defs>, which is not painted by itself, so the count comes from the single
    // <use> at the end. With 6 levels, 61 <use> elements stand for 10^6 painted ones, over the
    // limit of 100000.
    std::string s = std::string(kSvgOpen) + "<defs><rect id=\"l0\" width=\"1\" height=\"1\"/>";
    for (int k = 1; k <= levels; ++k) {
        s += "<g id=\"l" + std::to_string(k) + "\">";
        for (int i = 0; i < 10; ++i) s += "<use href=\"#l" + std::to_string(k - 1) + "\"/>";
        s += "</g>";
    }
    return s + "</defs><use href=\"#l" + std::to_string(levels) + "\"/></svg>";
}

// CSS escapes must be decoded before names are compared: \69 is 'i', \72 is 'r' and \61 is 'a', so
// "@\69mport" is an import and "u\72l(" a url. An @import is refused even when its address is a
// fragment of the drawing. The byte E9 opens a three-byte sequence in UTF-8, which the 't' after
// it breaks. The 2 MiB of spaces pass the size limit once the markup is added.
INSTANTIATE_TEST_SUITE_P(
    Library, BadDrawingFile,
    testing::Values(
        BadDrawing{"empty", "", " is empty"},
        BadDrawing{"not XML", "ceci n'est pas un dessin", ", line 1: text outside the <svg> element"},
        BadDrawing{"not SVG", "<html><body/></html>", ", line 1: the root element is <html>, not <svg>"},
        BadDrawing{"unclosed element", std::string(kSvgOpen) + "\n<g>\n</svg>", ", line 3: </svg> closes <g>"},
        BadDrawing{"cut short", std::string(kSvgOpen) + "\n<rect width=\"4\"", ", line 2: the tag <rect> is not closed"},
        BadDrawing{"two roots", std::string(kSvgOpen) + "</svg><svg/>", ", line 1: a second root element <svg>"},
        BadDrawing{"entity bomb",
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY a \"aaaaaaaa\"> <!ENTITY b \"&a;&a;&a;&a;\"> ]>\n" +
                       std::string(kSvgOpen) + "<text>&b;</text></svg>",
                   ", line 2: declares entities in its document type"},
        BadDrawing{"undeclared entity", std::string(kSvgOpen) + "<text>&nbsp;</text></svg>",
                   ", line 1: unknown entity &nbsp;"},
        BadDrawing{"picture by absolute path",
                   std::string(kSvgOpen) + "\n<image width=\"5\" height=\"5\" href=\"/usr/share/pixmaps/debian-logo.png\"/></svg>",
                   ", line 2: refers to '/usr/share/pixmaps/debian-logo.png' outside itself"},
        BadDrawing{"picture beside it",
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                   "<image xlink:href=\"photo.png\"/></svg>",
                   ", line 1: refers to 'photo.png' outside itself"},
        BadDrawing{"paint from another file", std::string(kSvgOpen) + "<rect style=\"fill: url('autre.svg#g')\"/></svg>",
                   ", line 1: refers to 'autre.svg#g' outside itself"},
        BadDrawing{"style sheet import", std::string(kSvgOpen) + "<style>@import url(#a);</style></svg>",
                   ", line 1: imports a style sheet from outside itself"},
        BadDrawing{"style sheet import spelt with an escape", std::string(kSvgOpen) + "<style>@\\69mport 'a.css';</style></svg>",
                   ", line 1: imports a style sheet from outside itself"},
        BadDrawing{"url spelt with an escape", std::string(kSvgOpen) + "<rect style=\"fill: u\\72l(autre.svg#g)\"/></svg>",
                   ", line 1: refers to 'autre.svg#g' outside itself"},
        BadDrawing{"url in capitals, its address escaped", std::string(kSvgOpen) + "<style>rect { fill: URL( \"\\61.png\" ) }</style></svg>",
                   ", line 1: refers to 'a.png' outside itself"},
        BadDrawing{"address in an image set", std::string(kSvgOpen) + "<style>g { fill: image-set('p.png' 1x) }</style></svg>",
                   ", line 1: refers to 'p.png' outside itself"},
        BadDrawing{"href in capitals", std::string(kSvgOpen) + "\n<image HREF=\"photo.png\"/></svg>",
                   ", line 2: refers to 'photo.png' outside itself"},
        BadDrawing{"nested use", nestedUse(6), " expands to more than 100000 elements through <use>"},
        BadDrawing{"use of itself", std::string(kSvgOpen) + "<g id=\"a\"><use href=\"#a\"/></g></svg>",
                   " a <use> refers to itself"},
        BadDrawing{"linked style sheet", "<?xml-stylesheet href=\"s.css\"?>" + std::string(kSvgOpen) + "</svg>",
                   ", line 1: links a style sheet from outside itself"},
        BadDrawing{"undeclared prefix", std::string(kSvgOpen) + "<use xlink:href=\"#a\"/></svg>",
                   ", line 1: the prefix of 'xlink:href' is not declared"},
        BadDrawing{"attribute twice", std::string(kSvgOpen) + "<rect x=\"1\" x=\"2\"/></svg>",
                   ", line 1: attribute 'x' is given twice"},
        BadDrawing{"XML of another version", "<?xml version=\"2.0\"?>" + std::string(kSvgOpen) + "</svg>",
                   ", line 1: a bad XML declaration"},
        BadDrawing{"double dash in a comment", std::string(kSvgOpen) + "<!-- a -- b --></svg>",
                   ", line 1: a comment holds \"--\""},
        BadDrawing{"nested too deep", nested(200), ", line 1: elements nest deeper than 128 levels"},
        BadDrawing{"control character", "<!DOCTYPE svg PUBLIC\x01 \"-//W3C//DTD SVG 1.1//EN\">" + std::string(kSvgOpen) + "</svg>",
                   ", line 1: holds a control character"},
        BadDrawing{"not UTF-8", std::string(kSvgOpen) + "\n<text>\xE9t\xE9</text></svg>", ", line 2: is not UTF-8 text"},
        BadDrawing{"too large", std::string(kSvgOpen) + "<!--" + std::string(2 * 1024 * 1024, ' ') + "--></svg>",
                   " is larger than 2 MB"}),
    [](const testing::TestParamInfo<BadDrawing>& info) {
        // gtest takes only letters, digits and underscores in a parameter's name, and names must
        // differ. "not XML" becomes "not_XML", so two labels that differ only in punctuation would
        // clash.
        std::string n = info.param.what;
        // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Library, DrawingFilesMayUseWhatEditorsWrite)
{
    TempFolder folder;
    // Near misses of the refused cases: a byte order mark, a document type without entities, a
    // prefixed root, url() and href that point to a fragment, and an embedded data: picture. In
    // the last style sheet @import stands in a comment and url(x.png) in a string, so neither
    // refers to anything; the escaped url is decoded and leads to #deg inside the drawing.
    folder.write("lab/d.svg", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
                              "<!-- drawn by hand -->\n"
                              "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
                              "  <svg:style><![CDATA[ .a { fill: url(#deg); } ]]></svg:style>\n"
                              "  <svg:defs><svg:linearGradient id=\"deg\"/></svg:defs>\n"
                              "  <svg:rect class='a' width=\"4\" height=\"4\" style=\"stroke:url( &quot;#deg&quot; )\"/>\n"
                              "  <svg:use xlink:href=\"#deg\"/><svg:image href=\"data:image/png;base64,AAAA\"/>\n"
                              "  <svg:text>&lt;H&#8322;O&#x2192;&amp;&gt;</svg:text>\n"
                              "  <svg:style>/* @import */ .b { fill: u\\72l(#deg); content: 'url(x.png)' }</svg:style>\n"
                              "</svg:svg>\n");
    auto errors = loadPlacing(folder, "d.svg");
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
    // Four levels paint 10^4 elements, under the limit of 100000: <use> may nest as long as the
    // total stays reasonable.
    folder.write("lab/d.svg", nestedUse(4));
    errors = loadPlacing(folder, "d.svg");
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Files are named relative to their lab's folder, and stay inside it.
TEST(Library, FilesOutsideTheLabFolderAreRefused)
{
    TempFolder folder;
    const std::string svg = std::string(kSvgOpen) + "</svg>";
    folder.write("dehors.svg", svg);
    folder.write("lab/sous/d.svg", svg);
    // The link lies inside the lab but its target does not, so comparing path text alone would let
    // it through.
    fs::create_symlink(folder.path() / "dehors.svg", folder.path() / "lab/lien.svg");
    const std::string outside = "', outside the artwork folder";
    struct Case {
        std::string name;
        std::string error;  // after "'svg' names the drawing file '"; empty: accepted
    };
    // Absolute paths are refused even when they lead into the lab, whereas ".." is accepted if the
    // path ends up inside, as "sous/../sous/d.svg" does. The message quotes the name as it was
    // written, not as resolved.
    const Case cases[] = {
        {"../dehors.svg", "../dehors.svg" + outside},
        {"sous/../../dehors.svg", "sous/../../dehors.svg" + outside},
        {(folder.path() / "dehors.svg").string(), (folder.path() / "dehors.svg").string() + outside},
        {(folder.path() / "lab/sous/d.svg").string(), (folder.path() / "lab/sous/d.svg").string() + outside},
        {"lien.svg", "lien.svg" + outside},
        {"/etc/hostname", "/etc/hostname" + outside},
        {"sous/../sous/d.svg", ""},
    };
    for (const auto& c : cases) {
        auto errors = loadPlacing(folder, c.name);
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << c.name << ": " << testing::PrintToString(errors);
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << c.name << ": " << testing::PrintToString(errors);
        EXPECT_EQ(errors[0], (folder.path() / "lab/a.json").string() + ":3: symbol 'a': 'svg' names the drawing file '" + c.error)
            << c.name;
    }

    // Written only after the loop, because loadPlacing would report this file on each later load.
    // It is a single line, hence ":1:" below.
    folder.write("lab/b.json", R"({ "symbols": { "b": { "placements": [ { "sound": "../pop.wav" } ] } } })");
    // The sound file does exist at that place, so the refusal is about where it lies, not about a
    // missing file.
    folder.write("pop.wav", "");
    // The drawing named here is a valid one, which leaves b.json as the sole source of errors.
    auto errors = loadPlacing(folder, "sous/d.svg");
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0], (folder.path() / "lab/b.json").string() +
                             ":1: symbol 'b': 'sound' names the sound file '../pop.wav', outside the artwork folder");
}

// Each level of nesting once cost the parser memory in proportion to the depth.
TEST(Library, DeeplyNestedJsonIsRefusedAtOnce)
{
    // Eight levels deep, well within the limit of 32, so that ordinary artwork is seen to pass.
    const std::string shallow = R"({ "symbols": { "a": { "placements": [ { "draw": [ { "rect": [0, 0, 1, 1] } ] } ] } } })";
    rt::ClassRegistry classes;
    EXPECT_TRUE(Library::fromText(shallow, ".", nullptr, classes).errors.empty());

    std::string deep = "{ \"symbols\": {\n \"a\": { \"labels\": " + std::string(200000, '[') + std::string(200000, ']') + " } } }";
    auto start = std::chrono::steady_clock::now();
    auto res = Library::fromText(deep, ".", nullptr, classes);
    // Refusing on the way down keeps this short; the bound would catch a parser whose work grows
    // steeply with the depth.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_EQ(res.library, nullptr);
    // Text loaded without a file is called "library.json" in messages.
    EXPECT_EQ(res.errors, std::vector<std::string>{"library.json:2: bad JSON: nested deeper than 32 levels"});
}

TEST(Library, ArtworkFilesHaveASizeLimit)
{
    TempFolder folder;
    // Spaces after the closing brace are legal JSON, so only the size is wrong: 4194304 of them
    // plus the text itself pass the 4 MB limit. The message has no line number, as it concerns the
    // whole file.
    folder.write("a.json", R"({ "symbols": { "a": {} } })" + std::string(4 * 1024 * 1024, ' '));
    auto res = Library::load(folder.path());
    EXPECT_EQ(res.library, nullptr);
    EXPECT_EQ(res.errors, std::vector<std::string>{(folder.path() / "a.json").string() + ": is larger than 4 MB"});
}

}  // namespace
