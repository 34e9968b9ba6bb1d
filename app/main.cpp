#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "monkey.h"
#include "platform/qt/front_end.h"
#include "program.h"
#include "scenario.h"
#include "settings.h"

#ifdef PAILLASSE_WITH_FIXTURE
#include "tests/fixture/fixture.h"
#include "tests/kitfixture/kitfixture.h"
#include "tests/widgetfixture/widgetfixture.h"
#endif

namespace {

struct Options {
    std::vector<std::string> scripts;
    std::string outputDir;
    std::uint64_t monkeyEachScreen = 0;
    std::optional<std::uint64_t> monkeyEvents;
    std::uint64_t seed = 1;
    std::string open;
    std::string screenshot;
    bool windowed = false;
    bool setPassword = false;
    bool help = false;
};

const char* const kUsage =
    "usage: paillasse [--windowed] [--open STEM]\n"
    "       paillasse --script FILE [FILE ...] [--output-dir DIR] [--monkey-each-screen N]\n"
    "       paillasse --monkey N [--seed S] [--open STEM]\n"
    "       paillasse --screenshot FILE [--open STEM]\n"
    "       paillasse --set-teacher-password   (reads it from standard input)\n"
    "\n"
    "  --windowed              a window instead of full screen\n"
    "  --open STEM             opens that lab (TC310-metAcid, TP403_Tension, ...) at once\n"
    "  --script FILE ...       runs scenario files headless; prints \"N passed, N failed\"\n"
    "  --output-dir DIR        where the scenarios' screenshots go (default: the current folder)\n"
    "  --monkey-each-screen N  with --script: N monkey events at each new screen a lab shows\n"
    "  --monkey N              sends N seeded random events headless\n"
    "  --seed S                the monkey's seed (default 1)\n"
    "  --screenshot FILE       writes the first picture as a PNG, headless\n"
    "  --set-teacher-password  stores the teacher password read from standard input\n"
    "  --help                  this text\n";

// Reads the command line; on a bad option, says which and returns false.
bool parse(int argc, char** argv, Options& o)
{
    auto bad = [](const std::string& what) {
        std::cerr << "paillasse: " << what << "\n" << kUsage;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) return std::string(argv[++i]);
            return std::nullopt;
        };
        auto count = [&](std::uint64_t& into) {
            auto v = value();
            if (!v) return bad(a + " needs a whole number");
            auto n = readCount(*v);
            if (!n) return bad(a + ": '" + *v + "' is not a whole number");
            into = *n;
            return true;
        };
        auto text = [&](std::string& into) {
            auto v = value();
            if (!v) return bad(a + " needs a value");
            into = *v;
            return true;
        };
        if (a == "--script") {
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.scripts.push_back(argv[++i]);
            if (o.scripts.empty()) return bad("--script needs at least one file");
        } else if (a == "--monkey") {
            std::uint64_t n = 0;
            if (!count(n)) return false;
            o.monkeyEvents = n;
        } else if (a == "--seed") {
            if (!count(o.seed)) return false;
        } else if (a == "--open") {
            if (!text(o.open)) return false;
        } else if (a == "--screenshot") {
            if (!text(o.screenshot)) return false;
        } else if (a == "--monkey-each-screen") {
            if (!count(o.monkeyEachScreen)) return false;
        } else if (a == "--output-dir") {
            if (!text(o.outputDir)) return false;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--set-teacher-password") {
            o.setPassword = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    return true;
}

// Where a PNG can go: its folder must exist, so the error names the real cause.
bool canWriteInto(const std::string& file)
{
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty() || std::filesystem::is_directory(folder)) return true;
    std::cerr << "paillasse: the folder " << folder.string() << " does not exist\n";
    return false;
}

// Headless runs measure text with the bundled font, so pictures match the window.
struct Headless {
    rtqt::QtTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Services services() { return {&text, &sound, &system}; }
};

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) return 2;
    if (o.help) {
        std::cout << kUsage;
        return 0;
    }
    if (o.setPassword) {
        QCoreApplication app(argc, argv);
        return setTeacherPassword();
    }
    bool headless = !o.scripts.empty() || o.monkeyEvents || !o.screenshot.empty();
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    rtqt::useBundledFontsOnly();
    QApplication app(argc, argv);
    std::string fontError;
    if (!rtqt::loadBundledFont(&fontError)) {
        std::cerr << "paillasse: " << fontError << "\n";
        return 1;
    }
    setUpRegistries(QCoreApplication::applicationDirPath().toStdString());
#ifdef PAILLASSE_WITH_FIXTURE
    fixture::registerModule(rt::ModuleRegistry::global());
    kitfixture::registerModule(rt::ModuleRegistry::global());
    widgetfixture::registerModule(rt::ModuleRegistry::global());
#endif

    if (!o.scripts.empty()) {
        std::vector<std::unique_ptr<Headless>> keep;
        ScenarioRunner runner(
            [&](const launcher::Settings& s) {
                keep.push_back(std::make_unique<Headless>());
                return std::make_unique<Program>(keep.back()->services(), s);
            },
            [](Program& p, const std::string& file) { return rtqt::renderPng(p.stage(), file); }, std::cout,
            o.outputDir);
        runner.setMonkeyEachScreen(int(std::min<std::uint64_t>(o.monkeyEachScreen, 100000)));
        for (const auto& f : o.scripts) {
            runner.runFile(f);
            keep.clear();
        }
        std::cout << runner.totals().passed << " passed, " << runner.totals().failed << " failed\n";
        return runner.totals().failed == 0 ? 0 : 1;
    }
    if (o.monkeyEvents || !o.screenshot.empty()) {
        if (!o.screenshot.empty() && !canWriteInto(o.screenshot)) return 1;
        Headless h;
        Program program(h.services(), readSettings());
        if (!o.open.empty() && !program.open(o.open)) {
            std::cerr << "paillasse: " << o.open << " did not load\n";
            return 1;
        }
        if (o.monkeyEvents) {
            // Without a lab it plays with the launcher, into the labs and back.
            MonkeyReport r = runMonkey(program, int(std::min<std::uint64_t>(*o.monkeyEvents, INT32_MAX)), o.seed,
                                       o.open.empty());
            finishMonkey(program);
            std::cout << "monkey: " << *o.monkeyEvents << " events, seed " << o.seed << "; " << r.summary()
                      << "; no crash\n";
            if (auto shortfall = r.shortfall(); !shortfall.empty()) {
                std::cerr << "paillasse: the monkey " << shortfall << "\n";
                return 1;
            }
            return 0;
        }
        program.stage().tick();
        if (rtqt::renderPng(program.stage(), o.screenshot)) return 0;
        std::cerr << "paillasse: cannot write " << o.screenshot << "\n";
        return 1;
    }

    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    Program program({&text, &sound, &system}, readSettings());
    if (!o.open.empty() && !program.open(o.open)) std::cerr << "paillasse: " << o.open << " did not load\n";
    rtqt::StageWindow window(program.stage(), system, !o.windowed);
    window.show();
    return app.exec();
}
