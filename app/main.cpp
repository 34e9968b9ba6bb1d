#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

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
    int monkeyEvents = -1;
    std::uint64_t seed = 1;
    std::string open;
    std::string screenshot;
    bool windowed = false;
    bool setPassword = false;
};

int usage()
{
    std::cerr << "usage: paillasse [--windowed]\n"
                 "       paillasse --script FILE [FILE ...]\n"
                 "       paillasse --monkey N --seed S [--open STEM]\n"
                 "       paillasse --screenshot FILE [--open STEM]\n"
                 "       paillasse --set-teacher-password   (reads it from standard input)\n";
    return 2;
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--script") {
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) o.scripts.push_back(argv[++i]);
            if (o.scripts.empty()) return false;
        } else if (a == "--monkey") {
            auto v = value();
            if (!v) return false;
            o.monkeyEvents = std::atoi(v);
        } else if (a == "--seed") {
            auto v = value();
            if (!v) return false;
            o.seed = std::strtoull(v, nullptr, 10);
        } else if (a == "--open") {
            auto v = value();
            if (!v) return false;
            o.open = v;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v) return false;
            o.screenshot = v;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--set-teacher-password") {
            o.setPassword = true;
        } else {
            return false;
        }
    }
    return true;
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
    if (!parse(argc, argv, o)) return usage();
    if (o.setPassword) {
        QCoreApplication app(argc, argv);
        return setTeacherPassword();
    }
    bool headless = !o.scripts.empty() || o.monkeyEvents >= 0 || !o.screenshot.empty();
    if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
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
            [](Program& p, const std::string& file) { return rtqt::renderPng(p.stage(), file); }, std::cout);
        for (const auto& f : o.scripts) {
            runner.runFile(f);
            keep.clear();
        }
        std::cout << runner.totals().passed << " passed, " << runner.totals().failed << " failed\n";
        return runner.totals().failed == 0 ? 0 : 1;
    }
    if (o.monkeyEvents >= 0 || !o.screenshot.empty()) {
        Headless h;
        Program program(h.services(), readSettings());
        if (!o.open.empty() && !program.open(o.open)) {
            std::cerr << "paillasse: " << o.open << " did not load\n";
            return 1;
        }
        if (o.monkeyEvents >= 0) {
            runMonkey(program, o.monkeyEvents, o.seed);
            std::cout << "monkey: " << o.monkeyEvents << " events, seed " << o.seed << ", no crash\n";
            return 0;
        }
        program.stage().tick();
        return rtqt::renderPng(program.stage(), o.screenshot) ? 0 : 1;
    }

    rtqt::QtTextMeasurer text;
    rtqt::QtSoundPlayer sound;
    rtqt::QtSystemServices system;
    Program program({&text, &sound, &system}, readSettings());
    rtqt::StageWindow window(program.stage(), system, !o.windowed);
    window.show();
    return app.exec();
}
