/*
 * Starts the program in the mode the command line asks for: a printed text, storing the password,
 * a headless run of scripts, monkey or screenshot, or the window. Modules are registered before
 * the arguments are parsed, because their stems are the lab names --open accepts. Each run then
 * builds a set of services and a Program that uses them. A bad command line exits with 2 and a
 * failed headless run with 1; the window's status comes from Qt's event loop.
 */
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "missed_children.h"
#include "monkey.h"
#include "platform/qt/front_end.h"
#include "program.h"
#include "program_icon.h"
#include "scenario.h"
#include "settings.h"

#ifdef PAILLASSE_WITH_FIXTURE
#include "tests/fixture/fixture.h"
#include "tests/fixture/misspelt.h"
#include "tests/kitfixture/kitfixture.h"
#include "tests/widgetfixture/widgetfixture.h"
#endif

namespace {

constexpr const char* kLauncherMissing = "paillasse: the launcher's artwork did not load (the reasons are above)\n";

// Where a PNG can go: its folder must exist, so the error names the real cause.
bool canWriteInto(const std::string& file)
{
    // A bare name such as "shot.png" has an empty parent path and goes to the current folder, so
    // it passes.
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (folder.empty() || std::filesystem::is_directory(folder)) return true;
    std::cerr << "paillasse: the folder " << folder.string() << " does not exist\n";
    return false;
}

// Headless runs measure text with the bundled font, so pictures match the window.
struct Headless {
    // services() hands out the addresses of these members, so a Headless must outlive the Program
    // built on it and stay where it is.
    rtqt::QtTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Services services() { return {&text, &sound, &system}; }
};

}  // namespace

int main(int argc, char** argv)
{
    setUpRegistries(programFolder());
#ifdef PAILLASSE_WITH_FIXTURE
    fixture::registerModule(rt::ModuleRegistry::global());
    fixture::registerMisspelt(rt::ModuleRegistry::global());
    kitfixture::registerModule(rt::ModuleRegistry::global());
    widgetfixture::registerModule(rt::ModuleRegistry::global());
#endif
    const std::vector<std::string> stems = rt::ModuleRegistry::global().stems();
    Options o;
    if (!parseArguments(argc, argv, stems, o, std::cerr)) return 2;
    if (o.help) {
        std::cout << usage(stems);
        return 0;
    }
    if (o.version) {
        std::cout << "paillasse " PAILLASSE_VERSION "\n";
        return 0;
    }
    // QCoreApplication opens no windows, so the password can be set without a display.
    if (o.setPassword) {
        QCoreApplication app(argc, argv);
        return setTeacherPassword(o.system);
    }
    // monkeyEvents is tested for being present, so "--monkey 0" is headless too.
    bool headless = !o.scripts.empty() || o.monkeyEvents || !o.screenshot.empty();
    // QApplication loads its platform plugin as it is built, so setting this later would have no
    // effect.
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
    rtqt::useBundledFontsOnly();
    // QApplication takes out of argv the Qt options that parseArguments stepped over.
    QApplication app(argc, argv);
    std::string fontError;
    if (!rtqt::loadBundledFont(&fontError)) {
        std::cerr << "paillasse: " << fontError << "\n";
        return 1;
    }
    const std::string artwork = rt::ModuleRegistry::global().assetsRoot().string();
    if (headless && !std::filesystem::is_directory(artwork)) {
        std::cerr << "paillasse: no artwork found: the folder " << artwork << " does not exist\n";
        return 1;
    }

    if (!o.scripts.empty()) {
        // Each Headless sits behind its own pointer, so its address holds when the vector grows.
        // Programs point into it, so it is cleared only after a file has run.
        std::vector<std::unique_ptr<Headless>> keep;
        // Set by the factory below and read at the end: a launcher that failed to load fails the
        // run even when the scenarios pass.
        bool launcherMissing = false;
        ScenarioRunner runner(
            [&](const launcher::Settings& s) {
                keep.push_back(std::make_unique<Headless>());
                auto program = std::make_unique<Program>(keep.back()->services(), s);
                if (!program->launcherClip()) launcherMissing = true;
                return program;
            },
            [](Program& p, const std::string& file) { return rtqt::renderPng(p.stage(), file); }, std::cout,
            o.outputDir);
        // Limited while still 64 bits wide, so 5000000000 becomes 100000 instead of overflowing an
        // int.
        runner.setMonkeyEachScreen(int(std::min<std::uint64_t>(o.monkeyEachScreen, 100000)));
        runner.setCheckEachScreen(o.checkEachScreen);
        for (const auto& f : o.scripts) {
            runner.runFile(f);
            keep.clear();
        }
        std::cout << runner.totals().passed << " passed, " << runner.totals().failed << " failed\n";
        if (launcherMissing) std::cerr << kLauncherMissing;
        return runner.totals().failed == 0 && !launcherMissing ? 0 : 1;
    }
    if (o.monkeyEvents || !o.screenshot.empty()) {
        if (!o.screenshot.empty() && !canWriteInto(o.screenshot)) return 1;
        // The monkey fails on a missing child used as the program starts or the lab opens, too.
        std::optional<MissedChildren> opening;
        // Set up before the Program is built, to catch what is missed while it starts.
        if (o.monkeyEvents) opening.emplace();
        Headless h;
        Program program(h.services(), readSettings());
        if (o.open.empty() && !program.launcherClip()) {
            std::cerr << kLauncherMissing;
            return 1;
        }
        if (!o.open.empty() && !program.open(o.open)) {
            std::cerr << "paillasse: " << o.open << " did not load\n";
            return 1;
        }
        if (o.monkeyEvents) {
            // Without a lab it plays with the launcher, into the labs and back.
            MonkeyReport r = runMonkey(program, int(std::min<std::uint64_t>(*o.monkeyEvents, INT32_MAX)), o.seed,
                                       o.open.empty());
            finishMonkey(program, r);
            auto early = opening->take();
            // The misses from the opening go in front, before summary() and shortfall() read the
            // report.
            r.missedChildren.insert(r.missedChildren.begin(), early.begin(), early.end());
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

    // The three services are declared before the program and the window, so they are destroyed
    // after them.
    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    Program program({&text, &sound, &system}, readSettings());
    // A lab that does not load only prints a message here and the window still opens; the headless
    // branch returns 1.
    if (!o.open.empty() && !program.open(o.open)) std::cerr << "paillasse: " << o.open << " did not load\n";
    QGuiApplication::setDesktopFileName(QStringLiteral(PAILLASSE_APP_ID));
    QApplication::setWindowIcon(programIcon());
    rtqt::StageWindow window(program.stage(), system, !o.windowed);
    window.show();
    return app.exec();
}
