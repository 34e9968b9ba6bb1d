/*
 * Runs scenario files, whose lines drive a program by pointer, keys and time and check what its
 * stage then shows. runFile reads the whole file and applies its settings before it starts the
 * program, because they are needed for the start. A Run then carries out the lines in order,
 * finding objects by path and sending the stage the input a user would give. A failure does not
 * end the file: it is counted in the shared totals, written with file and line, and the next line
 * runs.
 */
#include "scenario.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "controls.h"
#include "layout_check.h"
#include "text_sizes.h"
#include "platform/core/combo_box.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "arguments.h"
#include "missed_children.h"
#include "monkey.h"
#include "program.h"

// Goes through the line byte by byte, with inWord and quoted as its state. The line: type "a b" #
// note, gives the two words type and a b. Quoted and plain parts that touch form one word. The
// words found so far stay in the vector even when the result is false.
bool splitScenarioLine(const std::string& text, std::vector<std::string>& words)
{
    words.clear();
    std::string cur;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '\\' && i + 1 < text.size()) {
                char n = text[++i];
                cur += n == 'n' ? '\n' : n;
            } else if (c == '"') {
                quoted = false;
            } else {
                cur += c;
            }
            continue;
        }
        // Starts a comment even within a word: a#b gives a. Only quotes keep a # as text.
        if (c == '#') break;
        if (c == '"') {
            // Setting inWord here lets a pair of quotes with nothing between them count as an
            // empty word, so that an empty text can be typed or expected.
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // The carriage return counts as a space, so that files with Windows line ends split
            // the same way.
            if (inWord) words.push_back(cur);
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (quoted) return false;
    // A word that runs to the end of the line or to a # has no space after it to close it.
    if (inWord) words.push_back(cur);
    return true;
}

namespace {

constexpr double kTolerance = 0.001;

// One scenario file on one fresh program.
class Run {
public:
    // Keeps references to everything but the file name, so the program, stream, totals, screenshot
    // function and folder must outlive it.
    Run(Program& program, const std::string& file, std::ostream& out, ScenarioTotals& totals,
        const ScenarioRunner::Screenshot& shot, const std::filesystem::path& outputDir)
        : p_(program), file_(file), out_(out), totals_(totals), shot_(shot), outputDir_(outputDir)
    {
    }

    void execute(const ScenarioLine& l)
    {
        // Set before anything can fail, since fail() writes this number.
        line_ = l.number;
        const auto& w = l.words;
        // Needs at least one word; runFile drops the lines without any.
        const std::string& cmd = w[0];
        // Between `least` and `most` arguments, else the command fails.
        auto takes = [&](std::size_t least, std::size_t most, const char* usage) {
            // The command itself is in w, hence the minus one: limits of 1 and 2 accept "monkey
            // 50" and "monkey 50 leave".
            if (w.size() - 1 >= least && w.size() - 1 <= most) return true;
            fail(usage);
            return false;
        };
        if (cmd == "setting") return;  // applied before the start
        if (cmd == "open") {
            if (takes(1, 1, "open STEM") && !p_.open(w[1])) fail("module '" + w[1] + "' did not load");
        } else if (cmd == "seed") {
            if (!takes(1, 1, "seed N")) return;
            if (auto s = count(w[1], "seed")) {
                // Seeds the runtime's generator, from which the program draws, and keeps the
                // number for the monkeys, which have a generator of their own.
                rt::random().seed(*s);
                seed_ = *s;
            }
        } else if (cmd == "monkey") {
            if (!takes(1, 2, "monkey N [leave]")) return;
            if (w.size() > 2 && w[2] != "leave") return fail("monkey N [leave]");
            // The limit also keeps the number within an int for the cast below.
            if (auto n = count(w[1], "monkey", kMaxTicks)) {
                // The monkey plays in a copy, so the next line finds the program as this one did.
                std::string err = runMonkeyInCopy(p_, int(*n), seed_, w.size() > 2, out_,
                                                  file_ + ":" + std::to_string(line_) + ": ");
                check(err.empty(), "monkey: " + err);
            }
        } else if (cmd == "tick") {
            if (!takes(0, 1, "tick [N]")) return;
            // One tick without an argument. A bad argument has already failed in count, and the
            // empty result keeps the loop from running.
            auto n = w.size() > 1 ? count(w[1], "tick", kMaxTicks) : std::optional<std::uint64_t>(1);
            for (std::uint64_t i = 0; n && i < *n; ++i) p_.stage().tick();
        } else if (cmd == "wait") {
            if (!takes(1, 1, "wait MS")) return;
            auto ms = number(w[1]);
            // The upper bound keeps a mistyped number from holding the run up for ages.
            if (!ms || *ms < 0 || *ms > kMaxWaitMs)
                return fail("wait: '" + w[1] + "' is not a number of milliseconds from 0 to " +
                            rt::numberToText(kMaxWaitMs));
            p_.stage().advanceMs(*ms);
        } else if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move" || cmd == "over") {
            if (takes(1, 1, (cmd + " PATH").c_str())) pointer(cmd, w[1]);
        } else if (cmd == "drag") {
            if (!takes(3, 3, "drag PATH to TARGET")) return;
            if (w[2] != "to") return fail("drag PATH to TARGET");
            drag(w[1], w[3]);
        } else if (cmd == "type") {
            // Goes to the stage and not to a path, so the scenario clicks a field first to give it
            // the focus.
            if (takes(1, 1, "type TEXT")) p_.stage().typeText(w[1]);
        } else if (cmd == "key") {
            if (takes(1, 1, "key NAME")) key(w[1]);
        } else if (cmd == "choose") {
            if (!takes(2, 2, "choose PATH N")) return;
            if (auto n = count(w[2], "choose")) choose(w[1], *n);
        } else if (cmd == "expect") {
            // Two arguments at least, so that expect may read w[1] and w[2] without checking.
            if (takes(2, SIZE_MAX, "expect WHAT ...")) expect(w);  // each kind checks its own count
        } else if (cmd == "print") {
            if (takes(1, 1, "print PATH")) print(w[1]);
        } else if (cmd == "screenshot") {
            if (takes(1, 1, "screenshot FILE")) screenshot(w[1]);
        } else {
            fail("unknown command '" + cmd + "'");
        }
    }

    // The first time the lab shows a screen, a monkey plays there in a copy of the program.
    void monkeyOnNewScreen(int events)
    {
        rt::Clip* lab = p_.labClip();
        // The insertion is both the test and the note: it succeeds only for a frame number not yet
        // played in this file.
        if (!lab || !monkeyed_.insert(lab->currentFrame()).second) return;
        // The frame number is added to the seed, so that each screen gets other input and a rerun
        // gets the same: seed 5 on frame 3 plays with 8.
        std::string err = runMonkeyInCopy(p_, events, seed_ + std::uint64_t(lab->currentFrame()), false, out_,
                                          file_ + ":" + std::to_string(line_) + ": ");
        check(err.empty(), "monkey on screen " + std::to_string(lab->currentFrame()) + ": " + err);
    }

    // The first time a screen shows (a lab's frame, or the launcher's without a lab), the layout
    // and the controls are checked there.
    void checkOnNewScreen()
    {
        rt::Clip* screen = p_.labClip() ? p_.labClip() : p_.launcherClip();
        // The name is part of the key, so frame 2 of the launcher does not stand in for frame 2 of
        // a lab.
        if (!screen || !checked_.insert({screen->name(), screen->currentFrame()}).second) return;
        const std::string where = "screen " + screen->name() + " " + std::to_string(screen->currentFrame()) + ": ";
        auto problems = layoutAndTextProblems();
        auto controls = unreachableControls(p_.stage(), roots());
        problems.insert(problems.end(), controls.begin(), controls.end());
        // Every problem gets its screen in front, as the line number alone only tells what was
        // being done when the screen came up.
        for (auto& what : problems) what = where + what;
        expectNone(problems);
    }

    // What `expect layout clean` reports: the layout's problems and the texts too small to read.
    std::vector<std::string> layoutAndTextProblems()
    {
        auto problems = layoutProblems(p_.stage(), roots());
        auto small = smallTexts(p_.stage(), roots());
        problems.insert(problems.end(), small.begin(), small.end());
        return problems;
    }

    // Each use of a missing child since the last line fails at this line.
    void failMissed(MissedChildren& missed)
    {
        // Taking empties the list, so a use is charged to one line only. A line without any adds
        // no pass.
        for (const auto& what : missed.take()) fail(what);
    }

private:
    void fail(const std::string& what)
    {
        // Only counts and writes; the caller has to return by itself, often with "return
        // fail(...)".
        ++totals_.failed;
        out_ << file_ << ":" << line_ << ": " << what << "\n";
    }
    void pass() { ++totals_.passed; }
    void check(bool ok, const std::string& what)
    {
        if (ok) pass();
        else fail(what);
    }

    static constexpr std::uint64_t kMaxTicks = 1'000'000;
    // One hour.
    static constexpr double kMaxWaitMs = 3'600'000;

    // A whole-number argument; a malformed or out-of-range one fails the command.
    std::optional<std::uint64_t> count(const std::string& text, const std::string& what,
                                       std::uint64_t max = UINT64_MAX)
    {
        auto v = readCount(text);
        // UINT64_MAX stands for no limit, and the message then names no range. The empty result
        // means that the failure is already reported, so callers just stop.
        if (v && *v <= max) return v;
        fail(what + ": '" + text + "' is not a whole number" +
             (max == UINT64_MAX ? std::string() : " from 0 to " + std::to_string(max)));
        return std::nullopt;
    }

    // A number as the runtime reads typed text, but never empty and never beyond what a double holds.
    static std::optional<double> number(const std::string& text)
    {
        // A text of spaces or tabs alone counts as empty too.
        if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
        return rt::readTypedNumber(text);
    }

    void screenshot(const std::string& name)
    {
        namespace fs = std::filesystem;
        // Relative names go under the output folder: "a.png" with the folder "out" becomes
        // out/a.png. An absolute name ignores it.
        fs::path file = fs::path(name).is_absolute() ? fs::path(name) : outputDir_ / name;
        std::error_code ec;
        // Makes the output folder only. For "shots/a.png" the folder shots inside it must already
        // be there, or the check below fails.
        if (!outputDir_.empty()) fs::create_directories(outputDir_, ec);
        if (ec) return fail("screenshot: cannot make the folder " + outputDir_.string() + ": " + ec.message());
        // A bare file name without an output folder has no parent path; it means the current
        // folder.
        fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
        if (!fs::is_directory(folder)) return fail("screenshot: the folder " + folder.string() + " does not exist");
        // An empty screenshot function fails like one that could not write.
        if (!(shot_ && shot_(p_, file.string()))) fail("screenshot: cannot write " + file.string());
    }

    // PATH under the lab's main clip, then under the launcher's; either may be named first.
    std::shared_ptr<rt::DisplayObject> resolve(const std::string& path) const
    {
        // The lab comes first, so where both clips hold the same path, the lab's object is meant.
        for (rt::Clip* root : {p_.labClip(), p_.launcherClip()}) {
            if (!root) continue;
            const std::string& own = root->name();
            if (path == own) return root->weak_from_this().lock();
            // With a root named "lab", "lab.field" is looked up as "field". If that finds nothing,
            // the whole path is tried below, for a child that shares its root's name. The dot in
            // the comparison keeps "label" from matching "lab".
            if (!own.empty() && path.rfind(own + ".", 0) == 0)
                if (auto o = root->child(path.substr(own.size() + 1)).lock()) return o;
            if (auto o = root->child(path).lock()) return o;
        }
        return nullptr;
    }

    static bool shown(const rt::DisplayObject* o)
    {
        if (!o->onStage()) return false;
        for (auto* q = o; q; q = q->parent())
            if (!q->visible()) return false;
        return true;
    }

    // A stage point for a PATH or "@X,Y".
    std::optional<rt::Point> pointOf(const std::string& target)
    {
        // For "@100,50" the comma is at 4, so three characters from 1 give 100 and the rest from 5
        // gives 50. Each empty result of this method has been reported, so callers return without
        // a word.
        if (!target.empty() && target[0] == '@') {
            auto comma = target.find(',');
            if (comma == std::string::npos) {
                fail("bad point '" + target + "'");
                return std::nullopt;
            }
            auto x = number(target.substr(1, comma - 1));
            auto y = number(target.substr(comma + 1));
            if (!x || !y) {
                fail("bad point '" + target + "'");
                return std::nullopt;
            }
            return rt::Point{*x, *y};
        }
        auto o = resolve(target);
        if (!o) {
            fail("no object '" + target + "'");
            return std::nullopt;
        }
        // A user could not point at a hidden object, so a scenario must not either.
        if (!shown(o.get())) {
            fail("'" + target + "' is not shown");
            return std::nullopt;
        }
        auto b = o->bounds(nullptr);
        if (!b) {
            fail("'" + target + "' has nothing visible");
            return std::nullopt;
        }
        return b->centre();
    }

    void pointer(const std::string& cmd, const std::string& target)
    {
        auto pt = pointOf(target);
        if (!pt) return;
        auto& s = p_.stage();
        // Comes before any press or release. "move" and "over" end here; "press" leaves the button
        // down until a later line releases it.
        s.pointerMove(*pt);
        if (cmd == "click" || cmd == "press") s.pointerDown(*pt);
        if (cmd == "click" || cmd == "release") s.pointerUp(*pt);
    }

    void drag(const std::string& path, const std::string& to)
    {
        auto o = resolve(path);
        auto start = pointOf(path);
        if (!o || !start) return;
        // The middle of an object may not be a spot where it can be taken hold of; when grabPoint
        // finds one, it replaces the middle.
        if (auto grab = grabPoint(p_.stage(), *o)) start = grab;
        rt::Point end;
        if (!to.empty() && to[0] == '@') {
            auto goal = pointOf(to);
            if (!goal) return;
            // The pointer moves by what brings the object's own position to the goal.
            rt::Matrix m = o->parent() ? o->parent()->stageMatrix() : rt::Matrix{};
            // Both are in the parent's coordinates: "@X,Y" names the position the object shall
            // get, not a stage point. Only a to d of the matrix are used, as a shift has no
            // origin. With a parent at twice the size, an object at x 10 and a goal of 60, dx is
            // 50 and the pointer moves 100.
            double dx = goal->x - o->x(), dy = goal->y - o->y();
            end = {start->x + m.a * dx + m.c * dy, start->y + m.b * dx + m.d * dy};
        } else {
            auto goal = pointOf(to);
            if (!goal) return;
            // With a path as the target, the pointer itself ends on the middle of that object,
            // wherever the dragged one was taken.
            end = *goal;
        }
        auto& s = p_.stage();
        s.pointerMove(*start);
        s.pointerDown(*start);
        // Even steps, so that whatever reacts to the pointer on the way sees it pass; the last one
        // is the end itself.
        const int steps = 10;
        for (int i = 1; i <= steps; ++i)
            s.pointerMove({start->x + (end.x - start->x) * i / steps, start->y + (end.y - start->y) * i / steps});
        s.pointerUp(end);
    }

    void key(const std::string& name)
    {
        static const std::map<std::string, rt::Key> keys = {
            {"Backspace", rt::Key::Backspace}, {"Delete", rt::Key::Delete}, {"Enter", rt::Key::Enter},
            {"Tab", rt::Key::Tab},             {"Escape", rt::Key::Escape}, {"Left", rt::Key::Left},
            {"Right", rt::Key::Right},         {"Home", rt::Key::Home},     {"End", rt::Key::End},
        };
        // The names must match exactly, capitals included.
        auto it = keys.find(name);
        if (it == keys.end()) return fail("unknown key '" + name + "'");
        p_.stage().keyPress(it->second);
    }

    void choose(const std::string& path, int index)
    {
        auto o = resolve(path);
        // Casting a null object gives null, so a wrong path and an object that is no list end in
        // the same message.
        auto* list = dynamic_cast<rt::ComboBox*>(o.get());
        if (!list) return fail("no drop-down list '" + path + "'");
        // Entries count from 0.
        if (index < 0 || index >= list->length()) return fail("'" + path + "' has no entry " + std::to_string(index));
        // Called for its checks alone: a hidden list fails here, while the click below uses a
        // point of its own.
        auto pt = pointOf(path);
        if (!pt) return;
        auto& s = p_.stage();
        // The middle of the box's single row, in the list's own coordinates. The bounds are no
        // help, as they need not be just the box.
        rt::Point box = list->localToStage({list->boxWidth() / 2, rt::ComboBox::kRowHeight / 2});
        s.pointerMove(box);
        s.pointerDown(box);
        s.pointerUp(box);
        // The click may have gone to something else, and then there is no row to choose.
        if (!list->isOpen()) return fail("'" + path + "' did not open");
        // Scrolls just far enough to bring the entry into view. Above the view it becomes the
        // first row; below, the last: with 5 rows from 0 and entry 7, the scroll is 7 - 0 - 5 + 1
        // = 3, and rows 3 to 7 show.
        if (index < list->firstRow()) list->scrollRows(index - list->firstRow());
        if (index >= list->firstRow() + list->rowCount()) list->scrollRows(index - list->firstRow() - list->rowCount() + 1);
        rt::Rect r = list->listRect();
        // Counted from the first row now shown: entry 7 with first row 3 lies 4.5 row heights
        // below the list's top.
        rt::Point row = list->localToStage(
            {list->boxWidth() / 2, r.y + (index - list->firstRow() + 0.5) * rt::ComboBox::kRowHeight});
        s.pointerMove(row);
        s.pointerDown(row);
        s.pointerUp(row);
    }

    static std::string describe(const rt::Value& v)
    {
        if (auto d = std::get_if<double>(&v)) return rt::numberToText(*d);
        if (auto b = std::get_if<bool>(&v)) return rt::boolToText(*b);
        // The quotes tell the text "1" from the number 1 in a failure.
        return "\"" + std::get<std::string>(v) + "\"";
    }

    void expectMember(const std::string& spec, const std::string& expected)
    {
        std::shared_ptr<rt::DisplayObject> holder;
        std::string name = spec;
        // "clock:time" asks the object clock for its member time. Without a colon the member is
        // looked up on the lab's main clip, or on the launcher's when no lab is loaded.
        if (auto colon = spec.find(':'); colon != std::string::npos) {
            holder = resolve(spec.substr(0, colon));
            name = spec.substr(colon + 1);
            if (!holder) return fail("no object '" + spec.substr(0, colon) + "'");
        } else {
            rt::Clip* root = p_.labClip() ? p_.labClip() : p_.launcherClip();
            if (root) holder = root->weak_from_this().lock();
            if (!holder) return fail("no main clip");
        }
        auto v = holder->members().get(name);
        if (!v) return fail("no member '" + name + "'");
        bool ok;
        // The member's own type decides how the expected word is read: "5.0" matches the number 5
        // but not the text "5".
        if (auto d = std::get_if<double>(&*v)) {
            auto e = number(expected);
            // An expected word that is no number fails the check instead of counting as 0.
            ok = e && std::fabs(*d - *e) < kTolerance;
        } else if (auto b = std::get_if<bool>(&*v)) {
            ok = expected == rt::boolToText(*b);
        } else {
            ok = std::get<std::string>(*v) == expected;
        }
        check(ok, "member " + spec + ": expected " + expected + ", got " + describe(*v));
    }

    void expect(const std::vector<std::string>& w)
    {
        const std::string& what = w[1];
        if ((what == "opened" || what == "fullscreen" || what == "layout") && w.size() != 3)
            return fail("expect " + what + " VALUE");
        if (what == "opened") {
            auto* sys = dynamic_cast<rt::RecordingSystem*>(p_.stage().services().system);
            // With any other system than a recording one, or before anything was opened, the
            // answer is "none", which a scenario can expect.
            std::string last = sys && !sys->opened.empty() ? sys->opened.back() : "none";
            return check(last == w[2], "opened: expected " + w[2] + ", got " + last);
        }
        if (what == "fullscreen") {
            auto* sys = dynamic_cast<rt::RecordingSystem*>(p_.stage().services().system);
            bool on = sys && sys->fullScreen;
            return check(rt::boolToText(on) == w[2], "fullscreen: expected " + w[2] + ", got " + rt::boolToText(on));
        }
        if (what == "layout")
            return w[2] == "clean" ? expectNone(layoutAndTextProblems()) : fail("expect layout clean");
        if (what == "controls")
            return w[2] == "reachable" ? expectNone(unreachableControls(p_.stage(), roots()))
                                       : fail("expect controls reachable");
        if (what == "texts") {
            if (w[2] != "readable") return fail("expect texts readable [PATH]");
            // Without a path the whole stage is checked, else only the named object; the roots are
            // passed either way.
            if (w.size() < 4) return expectNone(smallTexts(p_.stage(), roots()));
            auto part = resolve(w[3]);
            if (!part) return fail("no object '" + w[3] + "'");
            return expectNone(smallTexts(*part, roots()));
        }
        if (what == "member") {
            if (w.size() != 4) return fail("expect member NAME VALUE");
            return expectMember(w[2], w[3]);
        }
        if (what == "exists") {
            if (w.size() != 4) return fail("expect exists PATH true|false");
            // Asks only whether the path leads to an object; a hidden one exists too.
            bool there = resolve(w[2]) != nullptr;
            return check(rt::boolToText(there) == w[3], w[2] + " exists: expected " + w[3] + ", got " + rt::boolToText(there));
        }
        // From here on each kind takes a path and a value, and the object is looked up before the
        // kind is known: an unknown kind with a wrong path is reported as a missing object.
        if (w.size() != 4) return fail("expect " + what + " PATH VALUE");
        auto o = resolve(w[2]);
        if (!o) return fail("no object '" + w[2] + "'");
        const std::string& v = w[3];
        // Compares within kTolerance, and a value that is no number fails.
        auto near = [&](double got, const char* label) {
            auto e = number(v);
            check(e && std::fabs(got - *e) < kTolerance,
                  std::string(label) + " of " + w[2] + ": expected " + v + ", got " + rt::numberToText(got));
        };
        if (what == "frame" || what == "label") {
            auto* c = dynamic_cast<rt::Clip*>(o.get());
            if (!c) return fail("'" + w[2] + "' is not a clip");
            if (what == "frame") return near(c->currentFrame(), "frame");
            return check(c->currentLabel() == v, "label of " + w[2] + ": expected " + v + ", got \"" + c->currentLabel() + "\"");
        }
        if (what == "text") {
            std::string got;
            // A list's text is the label of its chosen entry.
            if (auto* t = dynamic_cast<rt::TextField*>(o.get())) got = t->text();
            else if (auto* l = dynamic_cast<rt::ComboBox*>(o.get())) got = l->selectedLabel();
            else return fail("'" + w[2] + "' has no text");
            return check(got == v, "text of " + w[2] + ": expected \"" + v + "\", got \"" + got + "\"");
        }
        if (what == "visible")
            return check(rt::boolToText(o->visible()) == v,
                         "visible " + w[2] + ": expected " + v + ", got " + rt::boolToText(o->visible()));
        if (what == "alpha") return near(o->alpha(), "alpha");
        if (what == "x") return near(o->x(), "x");
        if (what == "y") return near(o->y(), "y");
        if (what == "scale") return near(o->scaleX(), "scale");
        if (what == "index") {
            auto* parent = o->parent();
            if (!parent) return fail("'" + w[2] + "' has no parent");
            // A minus counts from the top: among 5 children, -1 is 5 - 1 = 4, the last. Without it
            // the index counts from 0.
            bool fromTop = !v.empty() && v[0] == '-';
            // The minus is cut off first, as count takes whole numbers only. The limit keeps the
            // cast to int within range.
            auto n = count(fromTop ? v.substr(1) : v, "expect index", 1'000'000);
            if (!n) return;
            int want = fromTop ? parent->numChildren() - int(*n) : int(*n);
            int got = parent->childIndex(o.get());
            return check(got == want, "index of " + w[2] + ": expected " + v + ", got " + std::to_string(got));
        }
        fail("unknown expectation '" + what + "'");
    }

    // Either may be null, when no lab is loaded or the launcher could not start.
    std::vector<const rt::DisplayObject*> roots() const { return {p_.labClip(), p_.launcherClip()}; }

    // A check of the stage as it is now: one failure per problem, else one pass.
    void expectNone(const std::vector<std::string>& problems)
    {
        for (const auto& what : problems) fail(what);
        // One pass for the entire check, while each problem is a failure of its own.
        if (problems.empty()) pass();
    }

    void print(const std::string& path)
    {
        auto o = resolve(path);
        if (!o) return fail("no object '" + path + "'");
        // Written to the standard output, not to out_, and counted neither as passed nor as
        // failed.
        std::cout << path << ":";
        if (auto* c = dynamic_cast<rt::Clip*>(o.get()))
            std::cout << " frame " << c->currentFrame() << (c->currentLabel().empty() ? "" : " (" + c->currentLabel() + ")");
        std::cout << " visible " << rt::boolToText(o->visible()) << " x " << rt::numberToText(o->x()) << " y "
                  << rt::numberToText(o->y()) << " alpha " << rt::numberToText(o->alpha());
        if (auto* t = dynamic_cast<rt::TextField*>(o.get())) std::cout << " text \"" << t->text() << "\"";
        if (auto* l = dynamic_cast<rt::ComboBox*>(o.get())) std::cout << " chosen " << l->selectedIndex();
        std::cout << "\n";
    }

    Program& p_;
    std::string file_;
    std::ostream& out_;
    ScenarioTotals& totals_;
    const ScenarioRunner::Screenshot& shot_;
    const std::filesystem::path& outputDir_;
    // Seeds the monkeys until a "seed" line gives another number.
    std::uint64_t seed_ = 0;
    std::set<int> monkeyed_;
    // Clip name and frame of the screens whose layout and controls were checked.
    std::set<std::pair<std::string, int>> checked_;
    int line_ = 0;
};

}  // namespace

ScenarioRunner::ScenarioRunner(ProgramFactory makeProgram, Screenshot screenshot, std::ostream& out,
                               std::filesystem::path outputDir)
    : makeProgram_(std::move(makeProgram)), screenshot_(std::move(screenshot)), out_(out),
      outputDir_(std::move(outputDir))
{
}

// For faults found before a program runs; they count in the same totals as failed commands.
void ScenarioRunner::error(const std::string& where, const std::string& what)
{
    ++totals_.failed;
    out_ << where << ": " << what << "\n";
}

// A setting line's error, or empty when it is well formed.
static std::string applySetting(const std::vector<std::string>& w, launcher::Settings& settings)
{
    if (w.size() != 3) return "setting NAME VALUE (password, host or OS_windows)";
    const std::string& key = w[1];
    const std::string& value = w[2];
    if (key == "password") {
        // The settings get a record made from the password and not the word itself.
        settings.passwordRecord = launcher::makePasswordRecord(value);
    } else if (key == "host") {
        settings.host = value;
    } else if (key == "OS_windows") {
        if (value != "true" && value != "false") return "setting OS_windows: true or false, not '" + value + "'";
        settings.osWindows = value == "true";
    } else {
        return "unknown setting '" + key + "'";
    }
    return {};
}

void ScenarioRunner::runFile(const std::string& path)
{
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be looked at gives a status to test instead of an
    // exception.
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (fs::is_directory(status)) return error(path, "is a folder, not a scenario file");
    if (!fs::exists(status)) return error(path, "cannot be read");
    // A pipe would block for ever and a device read without end.
    if (!fs::is_regular_file(status)) return error(path, "is not a regular file");
    std::ifstream file(path, std::ios::binary);
    // One byte more than allowed: if that byte is filled the file is too long, and no more of it
    // need be read.
    std::string content(kMaxScenarioBytes + 1, '\0');
    file.read(content.data(), std::streamsize(content.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the usual case; so only
    // bad() and a failed opening count as errors.
    if (file.bad() || !file.is_open()) return error(path, "cannot be read");
    content.resize(std::size_t(file.gcount()));
    if (content.size() > kMaxScenarioBytes)
        return error(path, "is over " + std::to_string(kMaxScenarioBytes / 1024) + " KB");
    std::istringstream in(content);
    std::vector<ScenarioLine> lines;
    launcher::Settings settings;
    std::string text;
    // Blank and comment lines are counted as well, so that the numbers match an editor's.
    for (int n = 1; std::getline(in, text); ++n) {
        ScenarioLine l{n, {}};
        std::string where = path + ":" + std::to_string(n);
        if (!splitScenarioLine(text, l.words)) {
            error(where, "a quote is left open");
            // Only this line is dropped; the others are still read and run, so one pass shows all
            // such errors.
            continue;
        }
        if (l.words.empty()) continue;
        // Applied while reading, so a setting works wherever it stands in the file, and the last
        // one of a name wins.
        if (l.words[0] == "setting")
            if (auto bad = applySetting(l.words, settings); !bad.empty()) error(where, bad);
        // Setting lines stay in the list, so a file of settings alone still starts a program;
        // execute skips them.
        lines.push_back(std::move(l));
    }
    if (lines.empty()) return error(path, "holds no command");
    // Comes before the program starts, so that its first draws repeat too and no file depends on
    // the one before it.
    rt::random().seed(0);
    // Watches from before the program is made: a missing child used during the start is reported
    // at the first line.
    MissedChildren missed;
    auto program = makeProgram_(settings);
    Run run(*program, path, out_, totals_, screenshot_, outputDir_);
    for (const auto& l : lines) {
        run.execute(l);
        if (monkeyEachScreen_ > 0) run.monkeyOnNewScreen(monkeyEachScreen_);
        // A screen sets itself up on the tick after it was entered: it is checked once time ran.
        if (checkEachScreen_ && (l.words[0] == "tick" || l.words[0] == "wait")) run.checkOnNewScreen();
        if (observer_) observer_(*program, l);
        // Comes last, so that what the command, the checks and the observer used is all charged to
        // this line.
        run.failMissed(missed);
    }
}
