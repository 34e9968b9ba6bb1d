// Mutates the shipped artwork and loads it again and again: whatever a file holds, loading it
// and building its symbols ends soon, within bounded memory, without a crash.
// Usage: artwork_fuzz ASSETS_DIR WORK_DIR [--seed S] [--seconds T] [--runs N]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/library.h"
#include "platform/core/stage.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Compared once a run is over: it reports a slow run, it does not interrupt one.
constexpr double kMaxSecondsPerRun = 5;  // a load, and building what it holds
constexpr long kMaxLiveObjects = 1'000'000;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, which the mutator returns unchanged.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Texts that the checks must see through, or that make one symbol stand for many.
const char* const kInsertions[] = {
    "<use href=\"#a\"/>", "<g id=\"a\"><use href=\"#a\"/></g>", "@\\69mport 'x.css';", "u\\72l(x.png)",
    " HREF=\"x.png\"", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\\u0000", "1e400", "-0", "99999999999",
    "\"loops\": 100000", "[[[[[[[[", "{\"symbol\": \"", "\"frames\": 65535,", "&#0;", "<!DOCTYPE svg [",
};
// Kept as text because they are pasted into the file as they stand; 99999999999999999999, for one,
// fits no 64-bit integer.
const char* const kNumbers[] = {"0", "-1", "1e308", "4294967296", "99999999999999999999", "0.000001", "65536",
                                "-100001", "1000001"};

// The edits depend only on the seed and on the calls made so far, so a given run is reproduced by
// replaying the ones before it with the same seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : rng_(seed) {}

    // Applies one to four edits, each to the result of the one before. The position is drawn again
    // every time because the length changes, and the loop stops early if an erase has emptied the
    // text.
    std::string mutate(std::string text, const std::vector<std::string>& symbols)
    {
        const int count = 1 + pick(4);
        for (int k = 0; k < count && !text.empty(); ++k) {
            const std::size_t at = std::size_t(pick(int(text.size())));
            // Mostly changes that keep the file readable, so that most runs get past the parser.
            switch (pick(12)) {
            case 0: text[at] = char(pick(256)); break;
            case 1: text.erase(at, std::size_t(1 + pick(16))); break;
            case 2: {  // a stretch copied elsewhere: placements and elements repeated
                const std::size_t len = std::min<std::size_t>(text.size() - at, std::size_t(1 + pick(2048)));
                // substr makes its own copy first, so the insertion point may fall inside the
                // stretch being copied.
                text.insert(std::size_t(pick(int(text.size()))), text.substr(at, len));
                break;
            }
            // Shared labels weight the draw: of 12 values, numbers take 2, symbol names 3 and
            // object copies 3 (9 to 11 reach the default), while the other four edits take one
            // each.
            case 3:
            case 4: replaceNumber(text, at); break;
            case 5: text.insert(at, kInsertions[pick(int(std::size(kInsertions)))]); break;
            case 6:
            case 7:
            case 8:
                if (!symbols.empty()) renameSymbol(text, at, symbols[std::size_t(pick(int(symbols.size())))]);
                break;
            default: duplicateObject(text, at);
            }
        }
        return text;
    }

private:
    // Uniform in 0 to n - 1. An n of 0 gives 0, as the distribution needs a range whose upper end
    // is not below its lower one.
    int pick(int n) { return std::uniform_int_distribution<int>(0, std::max(n, 1) - 1)(rng_); }

    void replaceNumber(std::string& text, std::size_t from)
    {
        // Only digits and points are matched, so a sign or an exponent stays: "-12.5" can become
        // "-65536", and "1e5" can become "0e5". A start in the middle of a number replaces just
        // its tail.
        auto start = text.find_first_of("0123456789", from);
        if (start == std::string::npos) return;
        auto end = text.find_first_not_of("0123456789.", start);
        text.replace(start, (end == std::string::npos ? text.size() : end) - start, kNumbers[pick(int(std::size(kNumbers)))]);
    }

    // The next placement of a symbol names another one: chains, fans and loops.
    void renameSymbol(std::string& text, std::size_t from, const std::string& name)
    {
        // The key ends with the opening quote, so the name starts right after it. The match is
        // exact, including the single space after the colon; a placement spaced otherwise is
        // passed over.
        static const std::string key = "\"symbol\": \"";
        auto start = text.find(key, from);
        if (start == std::string::npos) return;
        start += key.size();
        auto end = text.find('"', start);
        if (end != std::string::npos) text.replace(start, end - start, name);
    }

    // The object that starts at the next '{', copied after itself.
    void duplicateObject(std::string& text, std::size_t from)
    {
        auto start = text.find('{', from);
        if (start == std::string::npos) return;
        int depth = 0;
        for (std::size_t i = start; i < text.size(); ++i) {
            // The first character is the '{' found above, so depth is 1 after it and returns to 0
            // at its matching brace. Braces inside strings count too, and text that never balances
            // is left alone.
            depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
            if (depth == 0) {
                std::string copy = text.substr(start, i + 1 - start);
                // Adds one to eight copies, each with its comma, so an array stays readable: [{a}]
                // becomes [{a}, {a}]. The loop over i must end here, since the text has changed
                // under it.
                for (int n = 1 + pick(8); n > 0; --n) text.insert(i + 1, ", " + copy);
                return;
            }
        }
    }

    std::mt19937_64 rng_;
};

struct Folder {
    fs::path source;
    std::vector<fs::path> files;       // the JSON and SVG files
    std::vector<std::string> symbols;  // that its placements name
};

// Lists the direct subfolders that hold JSON or SVG files. Folders without any are dropped, so the
// later modulo by files.size() does not divide by zero.
std::vector<Folder> artworkFolders(const fs::path& assets)
{
    std::vector<Folder> out;
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (!entry.is_directory()) continue;
        Folder f{entry.path(), {}, {}};
        for (const auto& file : fs::directory_iterator(entry.path()))
            if (file.path().extension() == ".json" || file.path().extension() == ".svg") f.files.push_back(file.path());
        // Directory iteration has no specified order, and the seed picks files by index: without
        // this sort and that of the folders, one seed could mean different files on another
        // machine.
        std::sort(f.files.begin(), f.files.end());
        if (!f.files.empty()) out.push_back(std::move(f));
    }
    std::sort(out.begin(), out.end(), [](const Folder& a, const Folder& b) { return a.source < b.source; });
    return out;
}

// Every class the artwork names, bound to a plain clip: the checks pass and no lab code runs.
void readNames(std::vector<Folder>& folders, rt::ClassRegistry& classes)
{
    static const std::regex kClass("\"class\": \"([^\"]+)\"");
    static const std::regex kSymbol("\"symbol\": \"([^\"]+)\"");
    for (auto& f : folders) {
        // A set gives each name once and in sorted order, so a symbol placed often is not drawn
        // more often and the index drawn from a seed keeps its meaning.
        std::set<std::string> names;
        for (const auto& file : f.files) {
            const std::string text = readFile(file);
            for (std::sregex_iterator it(text.begin(), text.end(), kClass), end; it != end; ++it)
                classes.add<rt::Clip>((*it)[1]);
            for (std::sregex_iterator it(text.begin(), text.end(), kSymbol), end; it != end; ++it)
                names.insert((*it)[1]);
        }
        f.symbols.assign(names.begin(), names.end());
    }
}

struct Options {
    fs::path assets, work;
    std::uint64_t seed = 1;
    double seconds = 10;
    long runs = 100000;
};

// Needs both directories, then reads flags in pairs. An unknown flag fails the parse, and a value
// that is not a number reads as 0, which for --seconds or --runs means no run at all.
bool parse(int argc, char** argv, Options& o)
{
    if (argc < 3) return false;
    o.assets = argv[1];
    o.work = argv[2];
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed") o.seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (a == "--seconds") o.seconds = std::atof(argv[i + 1]);
        else if (a == "--runs") o.runs = std::atol(argv[i + 1]);
        else return false;
    }
    return true;
}

void boundMemory()
{
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves far more address space than it uses; elsewhere, an artwork bomb
    // shows as an allocation that fails.
    rlimit limit{4ull << 30, 4ull << 30};
    // 4 GiB of address space. Beyond it operator new throws std::bad_alloc, which the handler
    // around each run reports as a failure with the mutated file kept.
    setrlimit(RLIMIT_AS, &limit);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: artwork_fuzz ASSETS_DIR WORK_DIR [--seed S] [--seconds T] [--runs N]\n";
        return 2;
    }
    boundMemory();
    auto folders = artworkFolders(o.assets);
    rt::ClassRegistry classes;
    readNames(folders, classes);
    const fs::path kitSource = o.assets / "kit";
    // Loaded from the unmutated source and kept for the whole session: the other folders load
    // against this copy. The class names must be registered before this call.
    auto kit = rt::Library::load(kitSource, nullptr, classes).library;
    if (!kit) {
        std::cerr << "artwork_fuzz: the kit's artwork does not load unchanged\n";
        return 1;
    }

    // The stage receives the addresses of these three, so they are declared before it and
    // destroyed after it.
    rt::FixedTextMeasurer text;
    rt::SilentSoundPlayer sound;
    rt::RecordingSystem system;
    rt::Stage stage{rt::Services{&text, &sound, &system}};
    Mutator mutator(o.seed);
    // A generator apart from the mutator's: choosing takes two draws per run however many the
    // edits use.
    std::mt19937_64 choose(o.seed);
    const auto start = Clock::now();
    long runs = 0, loaded = 0;
    for (; runs < o.runs && std::chrono::duration<double>(Clock::now() - start).count() < o.seconds; ++runs) {
        const Folder& f = folders[std::size_t(choose() % folders.size())];
        const fs::path& victim = f.files[std::size_t(choose() % f.files.size())];
        const fs::path lab = o.work / f.source.filename();
        // Starts from an empty folder, so that the file mutated in an earlier run does not remain
        // beside the new one.
        fs::remove_all(lab);
        fs::create_directories(lab);
        for (const auto& file : fs::directory_iterator(f.source)) fs::copy(file.path(), lab / file.path().filename());
        const std::string mutated = mutator.mutate(readFile(victim), f.symbols);
        writeFile(lab / victim.filename(), mutated);

        const auto runStart = Clock::now();
        const bool isKit = f.source == kitSource;
        // Writes the file next to the lab folder, not in it, and returns 1 for main to return at
        // once, so the cleanup at the end is not reached and the file survives.
        auto fail = [&](const std::string& what) {
            const fs::path keep = o.work / ("failure-" + std::to_string(runs) + "-" + victim.filename().string());
            writeFile(keep, mutated);
            std::cerr << "artwork_fuzz: run " << runs << " (seed " << o.seed << "), " << victim << ": " << what
                      << "; the file is kept as " << keep << "\n";
            return 1;
        };
        try {
            auto res = rt::Library::load(lab, isKit ? nullptr : kit, classes);
            // A refused file is a normal outcome. What fails a run is an exception, too many
            // objects or too much time.
            if (res.library) {
                ++loaded;
                for (const auto& [name, symbol] : res.library->symbols()) {
                    auto clip = res.library->create(name);
                    stage.addChild(clip);
                    // Frames count from 1, so the visit starts at 2 and stops at 4 at the latest:
                    // 3 frames give 2 and 3, one frame gives none, and 65535 cost no more than 4.
                    for (int frame = 2; frame <= std::min(symbol.frames, 4); ++frame) clip->gotoAndStop(frame);
                    stage.tick();
                    // Counted while the clip is still on the stage, so that what it has built is
                    // included.
                    if (rt::DisplayObject::liveCount() > kMaxLiveObjects)
                        return fail("symbol '" + name + "' built over " + std::to_string(kMaxLiveObjects) + " objects");
                    stage.removeChild(clip.get());
                }
            }
        } catch (const std::exception& e) {
            return fail(std::string("threw: ") + e.what());
        }
        const double took = std::chrono::duration<double>(Clock::now() - runStart).count();
        if (took > kMaxSecondsPerRun) return fail("took " + std::to_string(took) + " s");
    }
    // Deletes the whole work directory, not just the labs, so WORK_DIR must hold nothing worth
    // keeping.
    fs::remove_all(o.work);
    std::cout << "artwork_fuzz: " << runs << " mutated files, " << loaded << " loaded, seed " << o.seed << "\n";
    return 0;
}
