/*
 * Loads artwork from JSON texts and folders and checks both outcomes: a null library with exact
 * error lines, or a library whose symbols can be looked up and built. A table of broken artworks
 * pins down one message and line apiece, and further tests cover several problems at once and
 * files that are joined. The successful loads then follow a placement from its JSON keys to the
 * stored symbol and on to the object created from it, including what that object sees when its
 * first frame runs. Small clip classes, registered before loading, show which class was made and
 * when it started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/core/combo_box.h"
#include "platform/core/library.h"
#include "platform/core/text_field.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using rt::Library;

// The smallest sound that plays: one 8-bit sample.
const std::string kPop("RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"
                       "data\x01\0\0\0\xc0\0",
                       46);

// Adds nothing to Clip. Its distinct type is the point: a dynamic cast to it succeeds only if the
// registered class was the one built.
struct FixtureMainStandIn : rt::Clip {};

// Records what its first frame sees of itself.
struct Recorder : rt::Clip {
    // The script is registered in the constructor, before the object has a name, a position or a
    // parent, and reads them later, when frame 1 runs. That delay is what lets a test tell whether
    // the values were set in time.
    Recorder()
    {
        frameScript(1, [this] {
            seenName = name();
            seenX = x();
            seenParent = parent() != nullptr;
        });
    }
    std::string seenName;
    // Starts at a value that no placement here uses, so a script that never ran cannot look like a
    // right position.
    double seenX = -1;
    bool seenParent = false;
};

struct BadCase {
    const char* what;
    const char* json;
    const char* error;  // the one line expected, whole
};

// Lets GoogleTest name a failing case by its description instead of dumping the bytes of the
// struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class BadArtwork : public testing::TestWithParam<BadCase> {};

// Runs one broken artwork from the table below. The files are written for each case, whether it
// names them or not, so a message about a file can come only from the case itself.
TEST_P(BadArtwork, GivesOneClearLineAndLoadsNothing)
{
    const auto& c = GetParam();
    TempFolder folder;
    folder.write("pop.wav", kPop);
    // Exists but has no RIFF header, which separates "cannot be played" from "missing", the error
    // that 'absent.wav' gets.
    folder.write("bruit.wav", "pas un son");
    // Cuts the last 2 of the 46 bytes, the sample and its padding byte. The data header stays and
    // still announces one byte, so the sound is well formed up to the point where its samples
    // should be.
    folder.write("vide.wav", kPop.substr(0, 44));
    folder.write("dessin.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
    rt::ClassRegistry classes;
    // Makes the registry non-empty, so 'Inconnue' is refused because it is not the registered
    // name, not because there are no classes at all.
    classes.add<rt::Clip>("Connue");
    // No file name is passed, so the messages use the default 'library.json'. The folder is where
    // the relative sound and drawing names are looked up, and the null pointer means that there is
    // no fallback library.
    auto res = Library::fromText(c.json, folder.path(), nullptr, classes);
    EXPECT_EQ(res.library, nullptr) << c.what;
    // Exactly one line: a problem must not set off follow-up errors. It is an ASSERT because the
    // next check reads errors[0], which an empty list does not have.
    ASSERT_EQ(res.errors.size(), 1u) << c.what << ": " << testing::PrintToString(res.errors);
    EXPECT_EQ(res.errors[0], c.error) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Library, BadArtwork,
    testing::Values(
        BadCase{"unknown symbol", R"({ "symbols": {
  "a": { "placements": [
    { "symbol": "fantome" }
  ] }
} })",
                "library.json:3: symbol 'a': unknown symbol 'fantome'"},
        BadCase{"bad JSON", R"({ "symbols": {
  "a": { "frames": 2, }
} })",
                "library.json:2: bad JSON: syntax error while parsing object key - unexpected '}'; expected string literal"},
        BadCase{"number too large to hold", R"({ "symbols": {
  "a": { "frames": 2,
    "placements": [ { "draw": [ { "rect": [0, 0, 1e400, 5] } ] } ] }
} })",
                "library.json:3: bad JSON: number overflow parsing '1e400'"},
        BadCase{"span before frame 1", R"({ "symbols": {
  "a": { "frames": 3, "placements": [
    { "frames": [0, 2], "draw": [] }
  ] }
} })",
                "library.json:3: symbol 'a': frames 0..2: starts before frame 1"},
        BadCase{"span ends before it starts", R"({ "symbols": {
  "a": { "frames": 3, "placements": [
    { "frames": [3, 2], "draw": [] }
  ] }
} })",
                "library.json:3: symbol 'a': frames [3, 2]: ends before it starts"},
        BadCase{"span beyond the frames", R"({ "symbols": {
  "a": { "frames": 3, "placements": [
    { "frames": 4, "draw": [] }
  ] }
} })",
                "library.json:3: symbol 'a': frame 4: beyond the symbol's 3 frame(s)"},
        BadCase{"missing svg file", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [ { "svg": "absent.svg", "box": [0, 0, 10, 10] } ] }
  ] }
} })",
                "library.json:3: symbol 'a': 'svg' names a missing drawing file 'absent.svg'"},
        BadCase{"missing sound file", R"({ "symbols": {
  "a": { "placements": [ { "sound": "pop.wav" },
    { "sound": "absent.wav" }
  ] }
} })",
                "library.json:3: symbol 'a': 'sound' names a missing sound file 'absent.wav'"},
        BadCase{"sound that is no sound", R"({ "symbols": {
  "a": { "placements": [ { "sound": "pop.wav" },
    { "sound": "bruit.wav" }
  ] }
} })",
                "library.json:3: symbol 'a': 'sound' names the sound file 'bruit.wav', which cannot be played: "
                "not a RIFF/WAVE file"},
        BadCase{"sound without samples", R"({ "symbols": {
  "a": { "placements": [ { "sound": "vide.wav" } ] }
} })",
                "library.json:2: symbol 'a': 'sound' names the sound file 'vide.wav', which cannot be played: "
                "no sound data"},
        BadCase{"unknown class", R"({ "symbols": {
  "a": { "class": "Inconnue" }
} })",
                "library.json:2: symbol 'a': 'class' names an unknown class 'Inconnue'"},
        BadCase{"cycle", R"({ "symbols": {
  "a": { "placements": [ { "symbol": "b" } ] },
  "b": { "placements": [
    { "symbol": "a" }
  ] }
} })",
                "library.json:4: symbol 'b': instantiates itself recursively: a -> b -> a"},
        BadCase{"self instance", R"({ "symbols": {
  "a": { "frames": 2, "placements": [ { "frames": 2, "symbol": "a" } ] }
} })",
                "library.json:2: symbol 'a': instantiates itself recursively: a -> a"},
        BadCase{"bad colour", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [ { "rect": [0, 0, 10, 10], "fill": "#12345" } ] }
  ] }
} })",
                "library.json:3: symbol 'a': 'fill' is not a colour \"#rrggbb\" or \"#rrggbbaa\": \"#12345\""},
        BadCase{"tint with alpha", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [], "tint": "#11223344" }
  ] }
} })",
                "library.json:3: symbol 'a': 'tint' is not a colour \"#rrggbb\": \"#11223344\""},
        BadCase{"bad path data", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [ { "path": "M 0 0 L 5" } ] }
  ] }
} })",
                "library.json:3: symbol 'a': 'path' is not valid path data: \"M 0 0 L 5\""},
        BadCase{"array of the wrong length", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [ { "rect": [0, 0, 10] } ] }
  ] }
} })",
                "library.json:3: symbol 'a': 'rect' must be [x, y, w, h]"},
        BadCase{"unknown key", R"({ "symbols": {
  "a": { "placements": [
    { "draw": [],
      "nom": "x" }
  ] }
} })",
                "library.json:4: symbol 'a': unknown key 'nom'"},
        BadCase{"same name on overlapping spans", R"({ "symbols": {
  "a": { "frames": 4, "placements": [
    { "frames": [1, 2], "name": "n", "draw": [] },
    { "frames": [2, 4], "name": "n", "draw": [] }
  ] }
} })",
                "library.json:4: symbol 'a': instance name 'n' is already used on frames 1..2 (line 3)"},
        BadCase{"alpha out of range", R"({ "symbols": {
  "a": { "placements": [ { "draw": [], "alpha": 2 } ] }
} })",
                "library.json:2: symbol 'a': 'alpha' must be between 0 and 1"},
        BadCase{"two kinds at once", R"({ "symbols": {
  "a": { "placements": [ { "text": "x", "draw": [] } ] }
} })",
                "library.json:2: symbol 'a': a placement is one thing, not both 'draw' and 'text'"},
        BadCase{"no kind", R"({ "symbols": {
  "a": { "placements": [ { "x": 3 } ] }
} })",
                "library.json:2: symbol 'a': a placement needs one of symbol, draw, text, field, list, scrollbar, sound"},
        BadCase{"scroll bar without its field", R"({ "symbols": {
  "a": { "placements": [ { "scrollbar": { "target": "texte" } } ] }
} })",
                "library.json:2: symbol 'a': scroll bar target 'texte' is no text field on its frames"},
        BadCase{"keys on a field", R"({ "symbols": {
  "a": { "placements": [ { "field": { "name": "f" }, "keys": [ { "f": 1, "x": 2 } ] } ] }
} })",
                "library.json:2: symbol 'a': 'keys' only tween symbol and draw placements"},
        BadCase{"wrong type", R"({ "symbols": {
  "a": { "frames": "3" }
} })",
                "library.json:2: symbol 'a': 'frames' must be a whole number"},
        BadCase{"label before frame 1", R"({ "symbols": {
  "a": { "labels": { "fin": 0 } }
} })",
                "library.json:2: symbol 'a': label 'fin' must be a frame number from 1"},
        BadCase{"key given twice", R"({ "symbols": {
  "a": { "placements": [ { "draw": [], "x": 1,
    "x": 2 } ] }
} })",
                "library.json:3: symbol 'a': key 'x' is given twice"},
        BadCase{"symbol defined twice in one file", R"({ "symbols": {
  "a": { "frames": 2 },
  "a": { "frames": 3 }
} })",
                "library.json:3: symbol 'a': is defined twice in this file"},
        BadCase{"dot in an instance name", R"({ "symbols": {
  "a": { "placements": [ { "draw": [], "name": "b.c" } ] }
} })",
                "library.json:2: symbol 'a': 'name' 'b.c' may not hold a '.'"},
        BadCase{"key inside and beside a field", R"({ "symbols": {
  "a": { "placements": [ { "field": { "name": "f" }, "name": "g" } ] }
} })",
                "library.json:2: symbol 'a': 'name' is given both inside the field and beside it"},
        BadCase{"svg without box", R"({ "symbols": {
  "a": { "placements": [ { "draw": [ { "svg": "dessin.svg" } ] } ] }
} })",
                "library.json:2: symbol 'a': an svg drawing needs its \"box\" [x, y, w, h]"},
        BadCase{"huge scale", R"({ "symbols": {
  "a": { "placements": [ { "draw": [], "scale": 1e308 } ] }
} })",
                "library.json:2: symbol 'a': 'scale' must be between -1000 and 1000"},
        BadCase{"huge rotation", R"({ "symbols": {
  "a": { "placements": [ { "symbol": "a2", "rotation": -1e308 } ] }, "a2": {}
} })",
                "library.json:2: symbol 'a': 'rotation' must be between -36000 and 36000"},
        BadCase{"position far off the stage", R"({ "symbols": {
  "a": { "placements": [ { "text": "x", "y": 2e5 } ] }
} })",
                "library.json:2: symbol 'a': 'y' must be between -100000 and 100000"},
        BadCase{"huge scale in a key", R"({ "symbols": {
  "a": { "frames": 9, "placements": [ { "draw": [], "keys": [ { "f": 9, "scaleY": 1e300 } ] } ] }
} })",
                "library.json:2: symbol 'a': 'scaleY' must be between -1000 and 1000"},
        BadCase{"huge shape", R"({ "symbols": {
  "a": { "placements": [ { "draw": [ { "rect": [0, 0, 1e9, 10] } ] } ] }
} })",
                "library.json:2: symbol 'a': 'rect' values must be between -100000 and 100000"},
        BadCase{"huge path data", R"({ "symbols": {
  "a": { "placements": [ { "draw": [ { "path": "M 0 0 L 1e300 0" } ] } ] }
} })",
                "library.json:2: symbol 'a': 'path' has points beyond 100000 pixels"},
        BadCase{"huge font", R"({ "symbols": {
  "a": { "placements": [ { "field": { "name": "f", "size": 1e6 } } ] }
} })",
                "library.json:2: symbol 'a': 'size' must be between 1 and 1000"},
        BadCase{"no room to type", R"({ "symbols": {
  "a": { "placements": [ { "field": { "name": "f", "editable": true, "maxChars": 0 } } ] }
} })",
                "library.json:2: symbol 'a': 'maxChars' must be between 1 and 1000"},
        BadCase{"no symbols", R"({ "symbols": [] })", "library.json:1: the file needs a \"symbols\" object"}),
    [](const testing::TestParamInfo<BadCase>& info) {
        // Turns the description into a name GoogleTest accepts, 'bad JSON' giving bad_JSON.
        // Descriptions must stay distinct after this step.
        std::string n = info.param.what;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Library, ReportsEveryProblemInFileOrder)
{
    rt::ClassRegistry classes;
    auto res = Library::fromText(R"({ "symbols": {
  "b": { "placements": [ { "symbol": "nulle" } ] },
  "a": { "frames": 2, "placements": [
    { "frames": [1, 5], "draw": [ { "circle": [0, 0, -1] } ] }
  ] }
} })",
                                 fs::temp_directory_path(), nullptr, classes);
    EXPECT_EQ(res.library, nullptr);
    EXPECT_EQ(res.errors, (std::vector<std::string>{
                              "library.json:2: symbol 'b': unknown symbol 'nulle'",
                              "library.json:4: symbol 'a': frames 1..5: beyond the symbol's 2 frame(s)",
                              "library.json:4: symbol 'a': 'circle' has a negative size",
                          }));
}

TEST(Library, AcceptsWhatIsOnlyUnusual)
{
    // Labels beyond the last frame or sharing one, one name on separate spans, an empty drawing.
    rt::ClassRegistry classes;
    // The name 'n' is allowed twice because 1..2 and 3..4 share no frame. The table above has the
    // refused counterpart, 1..2 and 2..4, which meet on frame 2.
    auto res = Library::fromText(R"({ "symbols": {
  "a": { "frames": 4, "labels": { "debut": 1, "aussi": 1, "loin": 9 }, "placements": [
    { "frames": [1, 2], "name": "n", "draw": [] },
    { "frames": [3, 4], "name": "n", "draw": [] }
  ] }
} })",
                                 fs::temp_directory_path(), nullptr, classes);
    EXPECT_TRUE(res.errors.empty()) << testing::PrintToString(res.errors);
    ASSERT_NE(res.library, nullptr);
    const rt::Symbol* a = res.library->find("a");
    ASSERT_NE(a, nullptr);
    // The label keeps the 9 written in the file; it is not clamped to the symbol's 4 frames.
    EXPECT_EQ(a->labels.at("loin"), 9);
    EXPECT_EQ(a->placements.size(), 2u);
    // Asking for an unknown symbol at run time gives null, unlike a placement that names one,
    // which is an error at load.
    EXPECT_EQ(res.library->create("absent"), nullptr);
}

TEST(Library, LoadNeedsAFolderWithJson)
{
    // Fails if a folder of this name happens to exist in the system's temporary directory.
    auto missing = Library::load(fs::temp_directory_path() / "paillasse-no-such-folder");
    EXPECT_EQ(missing.library, nullptr);
    ASSERT_EQ(missing.errors.size(), 1u);
    // Searches for a part of the message instead of comparing it whole, since the rest is not what
    // this test is about.
    EXPECT_NE(missing.errors[0].find("no such artwork folder"), std::string::npos);

    TempFolder empty;
    // The content would parse as JSON, so it is the extension that makes the loader pass the file
    // over.
    empty.write("notes.txt", "{}");
    auto none = Library::load(empty.path());
    EXPECT_EQ(none.library, nullptr);
    ASSERT_EQ(none.errors.size(), 1u);
    EXPECT_NE(none.errors[0].find("no .json artwork file"), std::string::npos);
}

TEST(Library, LoadJoinsItsFilesAndNamesTheirPlaces)
{
    TempFolder folder;
    // 'haut' places a symbol that another file defines, so names can be resolved only once the
    // whole folder has been read.
    folder.write("b.json", R"({ "symbols": { "haut": { "placements": [ { "symbol": "bas" } ] } } })");
    folder.write("a.json", R"({ "symbols": { "bas": {} } })");
    rt::ClassRegistry classes;
    auto res = Library::load(folder.path(), nullptr, classes);
    ASSERT_TRUE(res.errors.empty()) << testing::PrintToString(res.errors);
    // A symbol remembers the file it came from; the error about a double definition further down
    // relies on such places.
    EXPECT_EQ(fs::path(res.library->find("bas")->file).filename(), "a.json");
    // The single child shows that the reference across files leads to a real object, not just to a
    // load without errors.
    EXPECT_EQ(res.library->create("haut")->numChildren(), 1);

    folder.write("c.json", "{ \"symbols\": {\n \"bas\": {} } }");
    auto twice = Library::load(folder.path(), nullptr, classes);
    EXPECT_EQ(twice.library, nullptr);
    ASSERT_EQ(twice.errors.size(), 1u);
    // The later file, c.json, gets the blame and the earlier definition is cited. Both paths are
    // built from the folder because its location varies from run to run.
    EXPECT_EQ(twice.errors[0], (folder.path() / "c.json").string() + ":2: symbol 'bas': is defined twice (also at " +
                                   (folder.path() / "a.json").string() + ":1)");
}

TEST(Library, AFileThatDoesNotParseHidesNoOtherProblemButAddsNoNoise)
{
    // The broken file may hold the symbol that the other names: only the real problems show.
    TempFolder folder;
    // The closing braces are missing, so the file is refused as a whole and its 'bas' is not
    // available to b.json.
    folder.write("a.json", "{ \"symbols\": { \"bas\": {} ");
    // Holds two candidates for an error: 'frames' is 0, which is wrong whatever a.json says, and
    // 'bas' is unknown, which may be a mere consequence of the broken file.
    folder.write("b.json", R"({ "symbols": { "haut": { "frames": 0, "placements": [ { "symbol": "bas" } ] } } })");
    rt::ClassRegistry classes;
    auto res = Library::load(folder.path(), nullptr, classes);
    EXPECT_EQ(res.library, nullptr);
    // Two lines and not three: the unknown symbol 'bas' goes unreported. Had a.json parsed, 'bas'
    // would have been found.
    ASSERT_EQ(res.errors.size(), 2u) << testing::PrintToString(res.errors);
    EXPECT_NE(res.errors[0].find("a.json:1: bad JSON"), std::string::npos) << res.errors[0];
    EXPECT_NE(res.errors[1].find("b.json:1: symbol 'haut': 'frames' must be at least 1"), std::string::npos)
        << res.errors[1];
}

TEST(Library, FixtureLoadsAndBuildsItsFrames)
{
    rt::ClassRegistry classes;
    // Must come before the load, because a class name missing from the registry is a load error.
    classes.add<FixtureMainStandIn>("FixtureMain");
    auto res = Library::load(FIXTURE_ASSETS, nullptr, classes);
    ASSERT_TRUE(res.errors.empty()) << testing::PrintToString(res.errors);

    auto main = res.library->create("fixture");
    // Also guards the lines below, which use the pointer without checking it again.
    ASSERT_NE(std::dynamic_pointer_cast<FixtureMainStandIn>(main), nullptr);
    // create() has already run the first frame, so the objects of frame 1 can be looked up
    // straight away.
    EXPECT_EQ(main->currentFrame(), 1);
    for (const char* name : {"btGo", "bille", "reponse", "liste", "affichage"}) EXPECT_TRUE(main->child(name)) << name;
    // These belong to later frames: the first two appear on frame 2 and 'resultat' on frame 3, as
    // checked below.
    for (const char* name : {"pion", "cible", "resultat"}) EXPECT_FALSE(main->child(name)) << name;

    auto bouton = main->child<rt::Clip>("btGo");
    ASSERT_TRUE(bouton);
    EXPECT_DOUBLE_EQ(bouton->x(), 40);
    EXPECT_TRUE(bouton->handCursor());
    ASSERT_EQ(bouton->numChildren(), 2);
    // Fetched by position, counted from 0, so this is the second of the button's two children.
    auto go = bouton->childAt(1).as<rt::TextField>();
    ASSERT_TRUE(go);
    EXPECT_EQ(go->text(), "Go");
    EXPECT_TRUE(go->isStatic());
    EXPECT_EQ(go->style().align, rt::TextStyle::Align::Centre);

    auto reponse = main->child<rt::TextField>("reponse");
    ASSERT_TRUE(reponse);
    EXPECT_TRUE(reponse->editable());
    EXPECT_EQ(reponse->accepted().spec(), "0-9.");
    EXPECT_TRUE(reponse->keepsSoftKeyboardClosed());
    EXPECT_TRUE(reponse->border());
    EXPECT_DOUBLE_EQ(reponse->x(), 40);
    EXPECT_DOUBLE_EQ(reponse->y(), 120);
    EXPECT_DOUBLE_EQ(reponse->boxWidth(), 120);

    auto liste = main->child<rt::ComboBox>("liste");
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->prompt(), "choisir");
    // The items keep the order of the file; sorted, 'acétone' would come first.
    EXPECT_EQ(liste->items(), (std::vector<std::string>{"eau", "éthanol", "acétone"}));
    // -1 means that no item is chosen: the first one is not selected by default.
    EXPECT_EQ(liste->selectedIndex(), -1);
    EXPECT_DOUBLE_EQ(liste->boxWidth(), 140);

    EXPECT_FALSE(main->child("affichage")->mouseEnabled());
    EXPECT_DOUBLE_EQ(main->child("bille")->x(), 100);

    // A reference into the library's own data, valid as long as res.library lives.
    const auto& fond = res.library->find("fixture")->placements[0].drawing->primitives[1];
    // The path is made absolute at load, so finding the drawing later does not depend on the
    // working directory.
    EXPECT_TRUE(fs::path(fond.svgFile).is_absolute());
    EXPECT_TRUE(fs::exists(fond.svgFile));

    // Moving to a frame also changes the set of children: those of frame 2 appear and 'reponse',
    // which is not on it, goes. 'bille' stays available by name but moves from 100 to 300.
    main->gotoAndStop(2);
    EXPECT_TRUE(main->child("pion"));
    EXPECT_TRUE(main->child("cible"));
    EXPECT_FALSE(main->child("reponse"));
    EXPECT_DOUBLE_EQ(main->child("bille")->x(), 300);

    // A label works in place of a number; 'bilan' stands for frame 3.
    main->gotoAndStop("bilan");
    EXPECT_EQ(main->currentFrame(), 3);
    EXPECT_TRUE(main->child<rt::TextField>("resultat"));
    EXPECT_FALSE(main->child("pion"));
    EXPECT_DOUBLE_EQ(main->child("bille")->x(), 500);
}

TEST(Library, FallbackSymbolsAreBuiltByTheirOwnLibrary)
{
    // Two separate registries, with moduleClasses left empty. If the module built the kit's symbol
    // with its own classes, 'BoutonKit' would be unknown.
    rt::ClassRegistry kitClasses, moduleClasses;
    kitClasses.add<Recorder>("BoutonKit");
    // The last argument replaces 'library.json' as the file name. 'commun' is defined here with 2
    // frames and in the module with 5, so the frame count tells which one was used.
    auto kit = Library::fromText(R"({ "symbols": {
      "boutonKit": { "class": "BoutonKit" },
      "commun": { "frames": 2 } } })",
                                 fs::temp_directory_path(), nullptr, kitClasses, "kit.json");
    ASSERT_TRUE(kit.errors.empty()) << testing::PrintToString(kit.errors);

    // The kit goes in as the fallback: 'boutonKit' is not defined in this text, yet placing it is
    // no error.
    auto module = Library::fromText(R"({ "symbols": {
      "ecran": { "placements": [ { "symbol": "boutonKit", "name": "bt", "x": 7 } ] },
      "commun": { "frames": 5 } } })",
                                    fs::temp_directory_path(), kit.library, moduleClasses);
    ASSERT_TRUE(module.errors.empty()) << testing::PrintToString(module.errors);

    auto ecran = module.library->create("ecran");
    auto bt = ecran->child<Recorder>("bt");
    ASSERT_TRUE(bt) << "made with the kit's classes";
    // The object belongs to the library that defined its symbol, not to the one whose symbol
    // placed it.
    EXPECT_EQ(bt->library(), kit.library);
    // The same address from both: a lookup that falls through returns the kit's own symbol, not a
    // copy.
    EXPECT_EQ(module.library->find("boutonKit"), kit.library->find("boutonKit"));
    EXPECT_EQ(module.library->create("commun")->totalFrames(), 5) << "own symbols come first";
    EXPECT_EQ(module.library->create<Recorder>("boutonKit")->library(), kit.library);

    // make() binds without running the first frame; start() runs it.
    auto made = std::dynamic_pointer_cast<Recorder>(module.library->make("boutonKit"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->currentFrame(), 0);
    EXPECT_EQ(made->library(), kit.library);
    made->start();
    EXPECT_EQ(made->currentFrame(), 1);
    // Like create(), make() gives null when neither the library nor its fallback has the symbol.
    EXPECT_EQ(module.library->make("absent"), nullptr);
}

TEST(Library, PlacementsGiveTheirValuesBeforeTheFirstFrameRuns)
{
    TempFolder folder;
    folder.write("pop.wav", kPop);
    rt::ClassRegistry classes;
    classes.add<Recorder>("Enregistreur");
    // Several values here combine. 'scale' 2 sets both axes and 'scaleY' 3 then wins on its own,
    // giving 2 and 3. For a text or a field, 'x' and 'y' add to the corner of the box: the text
    // lands at 5 + 1 = 6 and the field at 40 + 2 = 42. The scroll bar's target must be a text
    // field present on its frames, so removing 'saisie' would break the load.
    auto res = Library::fromText(R"({ "symbols": {
  "enfant": { "class": "Enregistreur" },
  "parent": { "placements": [
    { "symbol": "enfant", "name": "e", "x": 10, "y": 20, "scale": 2, "scaleY": 3, "rotation": 30,
      "alpha": 0.5, "tint": "#ff0000", "visible": false, "mouse": false, "mouseChildren": false, "hand": true,
      "overlay": true },
    { "text": "Bonjour", "box": [5, 6, 50, 20], "x": 1, "size": 18, "bold": true },
    { "field": { "name": "saisie", "box": [0, 40, 80, 22], "password": true, "maxChars": 4, "value": "12",
                 "multiline": true, "wrap": true, "autosize": true, "y": 2 } },
    { "scrollbar": { "name": "barre", "target": "saisie", "x": 82, "height": 90 } },
    { "sound": "pop.wav", "loops": 2 }
  ] } } })",
                                 folder.path(), nullptr, classes);
    ASSERT_TRUE(res.errors.empty()) << testing::PrintToString(res.errors);
    auto parent = res.library->create("parent");
    // Five placements give four children, so the positions used with childAt count objects, not
    // placements.
    ASSERT_EQ(parent->numChildren(), 4) << "a sound makes no object";

    auto e = parent->child<Recorder>("e");
    ASSERT_TRUE(e);
    // These three were recorded by the frame script, so they show the state at the moment frame 1
    // ran. The later checks read the object as it is now and could not reveal values set too late.
    EXPECT_EQ(e->seenName, "e");
    EXPECT_DOUBLE_EQ(e->seenX, 10);
    EXPECT_TRUE(e->seenParent) << "started once in place";
    EXPECT_DOUBLE_EQ(e->y(), 20);
    EXPECT_DOUBLE_EQ(e->scaleX(), 2);
    EXPECT_DOUBLE_EQ(e->scaleY(), 3);
    EXPECT_DOUBLE_EQ(e->rotation(), 30);
    EXPECT_DOUBLE_EQ(e->alpha(), 0.5);
    EXPECT_EQ(e->tint(), rt::Rgb::fromHex(0xff0000));
    EXPECT_FALSE(e->visible());
    EXPECT_FALSE(e->mouseEnabled());
    EXPECT_FALSE(e->mouseChildren());
    EXPECT_TRUE(e->handCursor());
    EXPECT_TRUE(e->overlay());
    // Values that come from a placement must not count as moved by code.
    EXPECT_FALSE(e->transformByCode()) << "the timeline keeps moving it";

    // Has no name in the file, so it is reached by position, after 'enfant'.
    auto text = parent->childAt(1).as<rt::TextField>();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isStatic());
    EXPECT_EQ(text->text(), "Bonjour");
    EXPECT_DOUBLE_EQ(text->x(), 6);
    EXPECT_DOUBLE_EQ(text->style().size, 18);
    EXPECT_TRUE(text->style().bold);
    EXPECT_FALSE(text->overlay());

    auto saisie = parent->child<rt::TextField>("saisie");
    ASSERT_TRUE(saisie);
    EXPECT_DOUBLE_EQ(saisie->y(), 42);
    EXPECT_TRUE(saisie->password());
    EXPECT_EQ(saisie->maxChars(), 4);
    EXPECT_EQ(saisie->text(), "12");
    EXPECT_TRUE(saisie->multiline());
    EXPECT_TRUE(saisie->wordWrap());
    // The file says just true, which is read as Left.
    EXPECT_EQ(saisie->autoSize(), rt::TextField::AutoSize::Left);
    // An input field and a fixed text are both TextField objects; this flag tells them apart.
    EXPECT_FALSE(saisie->isStatic());

    auto barre = parent->child<rt::ScrollBar>("barre");
    ASSERT_TRUE(barre);
    EXPECT_DOUBLE_EQ(barre->barHeight(), 90);
    EXPECT_DOUBLE_EQ(barre->x(), 82);

    // Read from the symbol, since a sound has no child to inspect. Index 4 is its position among
    // the placements.
    const auto& sound = res.library->find("parent")->placements[4];
    EXPECT_EQ(sound.kind, rt::Placement::Kind::Sound);
    EXPECT_EQ(sound.loops, 2);
    EXPECT_EQ(fs::path(sound.sound), fs::absolute(folder.path() / "pop.wav"));
}

TEST(Library, DrawingsAndKeysAreRead)
{
    rt::ClassRegistry classes;
    auto res = Library::fromText(R"({ "symbols": { "a": { "frames": 10, "placements": [
    { "frames": [1, 10], "name": "d", "keys": [ { "f": 10, "x": 100, "scale": 2 } ],
      "draw": [ { "ellipse": [10, 10, 5, 3], "stroke": "#00000080", "width": 2 },
                { "polygon": [0, 0, 4, 0, 0, 4] },
                { "path": "M 0 0 h 5 v 5 z", "fill": "#123456" } ] } ] } } })",
                                 fs::temp_directory_path(), nullptr, classes);
    ASSERT_TRUE(res.errors.empty()) << testing::PrintToString(res.errors);
    const auto& p = res.library->find("a")->placements[0];
    // Only the key written in the file is stored; the placement's starting state is not added as a
    // key for frame 1.
    ASSERT_EQ(p.keys.size(), 1u);
    EXPECT_EQ(p.keys[0].frame, 10);
    EXPECT_EQ(p.keys[0].x, 100);
    // 'scale' in a key fills scaleY too, as it does in a placement.
    EXPECT_EQ(p.keys[0].scaleY, 2);
    // A value the key does not mention stays unset, which differs from being 0.
    EXPECT_FALSE(p.keys[0].alpha);
    ASSERT_EQ(p.drawing->primitives.size(), 3u);
    const auto& e = p.drawing->primitives[0];
    EXPECT_EQ(e.kind, rt::Primitive::Kind::Ellipse);
    // An ellipse is written as its centre and two radii, but kept as a box: with centre 10 and
    // radii 5 and 3, x is 10 - 5 = 5 and the height is 2 * 3 = 6.
    EXPECT_DOUBLE_EQ(e.box.x, 5);
    EXPECT_DOUBLE_EQ(e.box.h, 6);
    // The last two digits of '#00000080' are the alpha.
    EXPECT_EQ(e.stroke->a, 0x80);
    // With no 'fill' in the file there is no fill at all, not a default colour.
    EXPECT_FALSE(e.fill);
    EXPECT_FALSE(e.path.empty());
    // Six numbers are taken in pairs and make three points.
    EXPECT_EQ(p.drawing->primitives[1].points.size(), 3u);
    // One element for each of the commands M, h, v and z.
    EXPECT_EQ(p.drawing->primitives[2].path.size(), 4u);
    EXPECT_EQ(p.drawing->primitives[2].fill->rgb, rt::Rgb::fromHex(0x123456));
}

}  // namespace
