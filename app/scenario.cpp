#include "scenario.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "layout_check.h"
#include "platform/core/combo_box.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"
#include "program.h"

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
        if (c == '#') break;
        if (c == '"') {
            quoted = inWord = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(cur);
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (quoted) return false;
    if (inWord) words.push_back(cur);
    return true;
}

namespace {

constexpr double kTolerance = 0.001;

// One scenario file on one fresh program.
class Run {
public:
    Run(Program& program, const std::string& file, std::ostream& out, ScenarioTotals& totals,
        const ScenarioRunner::Screenshot& shot)
        : p_(program), file_(file), out_(out), totals_(totals), shot_(shot)
    {
    }

    void execute(const ScenarioLine& l)
    {
        line_ = l.number;
        const auto& w = l.words;
        const std::string& cmd = w[0];
        auto need = [&](std::size_t n) {
            if (w.size() >= n) return true;
            fail("'" + cmd + "' needs " + std::to_string(n - 1) + " argument(s)");
            return false;
        };
        if (cmd == "setting") return;  // applied before the start
        if (cmd == "open") {
            if (need(2) && !p_.open(w[1])) fail("module '" + w[1] + "' did not load");
        } else if (cmd == "seed") {
            if (need(2)) rt::random().seed(std::uint64_t(std::stoll(w[1])));
        } else if (cmd == "tick") {
            int n = w.size() > 1 ? number(w[1]) : 1;
            for (int i = 0; i < n; ++i) p_.stage().tick();
        } else if (cmd == "wait") {
            if (need(2)) p_.stage().advanceMs(numberD(w[1]));
        } else if (cmd == "click" || cmd == "press" || cmd == "release" || cmd == "move" || cmd == "over") {
            if (need(2)) pointer(cmd, w[1]);
        } else if (cmd == "drag") {
            if (need(4) && w[2] == "to") drag(w[1], w[3]);
            else if (w.size() >= 4) fail("drag PATH to TARGET");
        } else if (cmd == "type") {
            if (need(2)) p_.stage().typeText(w[1]);
        } else if (cmd == "key") {
            if (need(2)) key(w[1]);
        } else if (cmd == "choose") {
            if (need(3)) choose(w[1], number(w[2]));
        } else if (cmd == "expect") {
            if (need(3)) expect(w);
        } else if (cmd == "print") {
            if (need(2)) print(w[1]);
        } else if (cmd == "screenshot") {
            if (need(2) && !(shot_ && shot_(p_, w[1]))) fail("screenshot " + w[1] + " failed");
        } else {
            fail("unknown command '" + cmd + "'");
        }
    }

private:
    void fail(const std::string& what)
    {
        ++totals_.failed;
        out_ << file_ << ":" << line_ << ": " << what << "\n";
    }
    void pass() { ++totals_.passed; }
    void check(bool ok, const std::string& what)
    {
        if (ok) pass();
        else fail(what);
    }

    static int number(const std::string& s)
    {
        auto v = rt::readTypedNumber(s);
        return v ? int(*v) : 0;
    }
    static double numberD(const std::string& s)
    {
        auto v = rt::readTypedNumber(s);
        return v ? *v : 0;
    }

    // PATH under the lab's main clip, then under the launcher's; either may be named first.
    std::shared_ptr<rt::DisplayObject> resolve(const std::string& path) const
    {
        for (rt::Clip* root : {p_.labClip(), p_.launcherClip()}) {
            if (!root) continue;
            const std::string& own = root->name();
            if (path == own) return root->weak_from_this().lock();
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
        if (!target.empty() && target[0] == '@') {
            auto comma = target.find(',');
            if (comma == std::string::npos) {
                fail("bad point '" + target + "'");
                return std::nullopt;
            }
            auto x = rt::readTypedNumber(target.substr(1, comma - 1));
            auto y = rt::readTypedNumber(target.substr(comma + 1));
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
        s.pointerMove(*pt);
        if (cmd == "click" || cmd == "press") s.pointerDown(*pt);
        if (cmd == "click" || cmd == "release") s.pointerUp(*pt);
    }

    void drag(const std::string& path, const std::string& to)
    {
        auto o = resolve(path);
        auto start = pointOf(path);
        if (!o || !start) return;
        rt::Point end;
        if (!to.empty() && to[0] == '@') {
            auto goal = pointOf(to);
            if (!goal) return;
            // The pointer moves by what brings the object's own position to the goal.
            rt::Matrix m = o->parent() ? o->parent()->stageMatrix() : rt::Matrix{};
            double dx = goal->x - o->x(), dy = goal->y - o->y();
            end = {start->x + m.a * dx + m.c * dy, start->y + m.b * dx + m.d * dy};
        } else {
            auto goal = pointOf(to);
            if (!goal) return;
            end = *goal;
        }
        auto& s = p_.stage();
        s.pointerMove(*start);
        s.pointerDown(*start);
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
        auto it = keys.find(name);
        if (it == keys.end()) return fail("unknown key '" + name + "'");
        p_.stage().keyPress(it->second);
    }

    void choose(const std::string& path, int index)
    {
        auto o = resolve(path);
        auto* list = dynamic_cast<rt::ComboBox*>(o.get());
        if (!list) return fail("no drop-down list '" + path + "'");
        if (index < 0 || index >= list->length()) return fail("'" + path + "' has no entry " + std::to_string(index));
        auto pt = pointOf(path);
        if (!pt) return;
        auto& s = p_.stage();
        rt::Point box = list->localToStage({list->boxWidth() / 2, rt::ComboBox::kRowHeight / 2});
        s.pointerMove(box);
        s.pointerDown(box);
        s.pointerUp(box);
        if (!list->isOpen()) return fail("'" + path + "' did not open");
        if (index < list->firstRow()) list->scrollRows(index - list->firstRow());
        if (index >= list->firstRow() + list->rowCount()) list->scrollRows(index - list->firstRow() - list->rowCount() + 1);
        rt::Rect r = list->listRect();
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
        return "\"" + std::get<std::string>(v) + "\"";
    }

    void expectMember(const std::string& spec, const std::string& expected)
    {
        std::shared_ptr<rt::DisplayObject> holder;
        std::string name = spec;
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
        if (auto d = std::get_if<double>(&*v)) {
            auto e = rt::readTypedNumber(expected);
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
        if (what == "opened") {
            auto* sys = dynamic_cast<rt::RecordingSystem*>(p_.stage().services().system);
            std::string last = sys && !sys->opened.empty() ? sys->opened.back() : "none";
            return check(last == w[2], "opened: expected " + w[2] + ", got " + last);
        }
        if (what == "fullscreen") {
            auto* sys = dynamic_cast<rt::RecordingSystem*>(p_.stage().services().system);
            bool on = sys && sys->fullScreen;
            return check(rt::boolToText(on) == w[2], "fullscreen: expected " + w[2] + ", got " + rt::boolToText(on));
        }
        if (what == "layout") return expectLayout(w[2]);
        if (what == "member") {
            if (w.size() < 4) return fail("expect member NAME VALUE");
            return expectMember(w[2], w[3]);
        }
        if (what == "exists") {
            if (w.size() < 4) return fail("expect exists PATH true|false");
            bool there = resolve(w[2]) != nullptr;
            return check(rt::boolToText(there) == w[3], w[2] + " exists: expected " + w[3] + ", got " + rt::boolToText(there));
        }
        if (w.size() < 4) return fail("expect " + what + " PATH VALUE");
        auto o = resolve(w[2]);
        if (!o) return fail("no object '" + w[2] + "'");
        const std::string& v = w[3];
        auto near = [&](double got, const char* label) {
            auto e = rt::readTypedNumber(v);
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
            int want = number(v);
            if (want < 0) want += parent->numChildren();
            int got = parent->childIndex(o.get());
            return check(got == want, "index of " + w[2] + ": expected " + v + ", got " + std::to_string(got));
        }
        fail("unknown expectation '" + what + "'");
    }

    void expectLayout(const std::string& state)
    {
        if (state != "clean") return fail("expect layout clean");
        auto problems = layoutProblems(p_.stage(), {p_.labClip(), p_.launcherClip()});
        for (const auto& what : problems) fail(what);
        if (problems.empty()) pass();
    }

    void print(const std::string& path)
    {
        auto o = resolve(path);
        if (!o) return fail("no object '" + path + "'");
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
    int line_ = 0;
};

}  // namespace

ScenarioRunner::ScenarioRunner(ProgramFactory makeProgram, Screenshot screenshot, std::ostream& out)
    : makeProgram_(std::move(makeProgram)), screenshot_(std::move(screenshot)), out_(out)
{
}

void ScenarioRunner::runFile(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        ++totals_.failed;
        out_ << path << ": cannot be read\n";
        return;
    }
    std::vector<ScenarioLine> lines;
    launcher::Settings settings;
    std::string text;
    for (int n = 1; std::getline(in, text); ++n) {
        ScenarioLine l{n, {}};
        if (!splitScenarioLine(text, l.words)) {
            ++totals_.failed;
            out_ << path << ":" << n << ": a quote is left open\n";
            continue;
        }
        if (l.words.empty()) continue;
        if (l.words[0] == "setting" && l.words.size() >= 3) {
            const std::string& key = l.words[1];
            const std::string& value = l.words[2];
            if (key == "password") settings.passwordRecord = launcher::makePasswordRecord(value, "scenario-salt");
            else if (key == "host") settings.host = value;
            else if (key == "OS_windows") settings.osWindows = value == "true";
        }
        lines.push_back(std::move(l));
    }
    rt::random().seed(0);
    auto program = makeProgram_(settings);
    Run run(*program, path, out_, totals_, screenshot_);
    for (const auto& l : lines) run.execute(l);
}
