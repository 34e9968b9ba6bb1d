/*
 * Turns the command line into an Options record and builds the help text shown with a refusal.
 * parseArguments makes one pass over argv, where small lambdas fetch and check an option's value;
 * rules that tie two options together or need the lab names wait until the pass is over. Qt's
 * options are recognised through a table and stepped over without being stored. On failure `o` may
 * be partly filled, so use it only after a true result.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <sstream>

namespace {

// Qt's standard options, each with whether it takes a value.
struct QtOption {
    std::string_view name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"-platform", true}, {"-platformpluginpath", true}, {"-platformtheme", true}, {"-plugin", true},
    {"-qwindowgeometry", true}, {"-qwindowicon", true}, {"-qwindowtitle", true}, {"-display", true},
    {"-geometry", true}, {"-style", true}, {"-stylesheet", true}, {"-session", true},
    {"-reverse", false}, {"-widgetcount", false}, {"-nograb", false}, {"-dograb", false}, {"-sync", false},
};

// The option's entry when `a` names one, alone or as "-name=value".
const QtOption* qtOption(std::string_view a)
{
    // The '=' must come straight after the name, so "-stylesheet=x" does not match "-style": its
    // character at index 6 is 's'. A flag without a value must be written exactly, so "-sync=1" is
    // not found.
    for (const auto& q : kQtOptions)
        if (a == q.name || (q.value && a.size() > q.name.size() && a.substr(0, q.name.size()) == q.name &&
                            a[q.name.size()] == '='))
            return &q;
    return nullptr;
}

}  // namespace

std::optional<std::uint64_t> readCount(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 but leaves
    // `end` short of the text's end. A number above 2^64 - 1 sets `ec` instead.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string usage(const std::vector<std::string>& stems)
{
    std::ostringstream labs;
    std::size_t column = 0;
    for (const auto& s : stems) {
        if (column > 0 && column + s.size() > 88) {
            labs << "\n";
            column = 0;
        }
        labs << "  " << s;
        column += s.size() + 2;
    }
    return "usage: paillasse [--windowed] [--open STEM]\n"
           "       paillasse --script FILE [FILE ...] [--output-dir DIR] [--monkey-each-screen N]\n"
           "                 [--check-each-screen]\n"
           "       paillasse --monkey N [--seed S] [--open STEM]\n"
           "       paillasse --screenshot FILE [--open STEM]\n"
           "       paillasse --set-teacher-password [--system]   (reads it from standard input)\n"
           "\n"
           "  --windowed              a window instead of full screen\n"
           "  --open STEM             opens that lab at once\n"
           "  --script FILE ...       runs scenario files headless; prints \"N passed, N failed\"\n"
           "  --output-dir DIR        where the scenarios' screenshots go (default: the current folder)\n"
           "  --monkey-each-screen N  with --script: N monkey events at each new screen a lab shows\n"
           "  --check-each-screen     with --script: checks the layout and the controls at each new screen\n"
           "  --monkey N              sends N seeded random events headless\n"
           "  --seed S                the monkey's seed (default 1)\n"
           "  --screenshot FILE       writes the first picture as a PNG, headless\n"
           "  --set-teacher-password  stores the teacher password read from standard input, in the\n"
           "                          user's own settings\n"
           "  --system                with --set-teacher-password: in the school's settings, for every\n"
           "                          user of this computer (root only)\n"
           "  --version               the version\n"
           "  --help                  this text\n"
           "\n"
           "Labs (STEM):\n" + labs.str() + "\n"
           "Qt's own options (-platform NAME, -style NAME, ...) are passed to Qt.\n";
}

bool parseArguments(int argc, char** argv, const std::vector<std::string>& stems, Options& o, std::ostream& err)
{
    auto bad = [&](const std::string& what) {
        err << "paillasse: " << what << "\n" << usage(stems);
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves `i` past it, so the main loop does not read it as an
        // option. Only a leading "--" stops it: "--monkey -5" takes "-5", which readCount then
        // refuses.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) return std::string(argv[++i]);
            return std::nullopt;
        };
        // `into` is written only on success, so a default such as the seed's 1 stands until a good
        // number arrives.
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
            // The optional keeps "--monkey 0" apart from no --monkey at all: main tests its
            // presence, not its number.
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
        } else if (a == "--check-each-screen") {
            o.checkEachScreen = true;
        } else if (a == "--output-dir") {
            if (!text(o.outputDir)) return false;
        } else if (a == "--windowed") {
            o.windowed = true;
        } else if (a == "--set-teacher-password") {
            o.setPassword = true;
        } else if (a == "--system") {
            o.system = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (const QtOption* q = qtOption(a)) {
            // `i` moves only when the value stands in the next argument: "-style fusion" skips one
            // more, "-style=fusion" does not. argv itself is left unchanged for QApplication.
            if (q->value && a.find('=') == std::string::npos && ++i >= argc) return bad(a + " needs a value");
        } else {
            return bad("unknown option '" + a + "'");
        }
    }
    // Tested after the loop, so the two options may come in either order.
    if (o.system && !o.setPassword) return bad("--system goes with --set-teacher-password");
    // An empty name counts as no lab asked for.
    const bool knownLab = o.open.empty() || std::find(stems.begin(), stems.end(), o.open) != stems.end();
    if (!knownLab) return bad("--open: no lab is named '" + o.open + "'");
    return true;
}
