/*
 * Plays a program with seeded random input and reports what that reached. A step draws one action,
 * aims it at a control found by walking the display tree, then notes the frame and whether the lab
 * was left. runMonkey surrounds the steps with a watch for missing children, finishMonkey unloads
 * the lab after them, and runMonkeyInCopy does both in a forked process and turns its exit status
 * into a message. The draws share one generator, so adding, removing or reordering a pick changes
 * what a given seed plays.
 */
#include "monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "controls.h"
#include "missed_children.h"
#include "kit/activite_tp.h"
#include "launcher/catalogue.h"
#include "platform/core/combo_box.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"
#include "program.h"

namespace {

// Has to differ from 0, from kMissedChild and from the 3 of a leak, as the parent learns the
// outcome from the number alone.
constexpr int kLeftItsLab = 4;  // the exit code of a copy whose monkey left the lab it was to stay in
constexpr int kMissedChild = 5;  // of a copy whose monkey used a missing child

struct Target {
    rt::DisplayObject* object;
    const char* kind;
};

bool shown(const rt::DisplayObject* o)
{
    // One hidden ancestor hides the object, however visible it is itself.
    for (auto* q = o; q; q = q->parent())
        if (!q->visible()) return false;
    return o->onStage();
}

// Objects that react to the pointer, so that random input finds the controls often.
void collectTargets(rt::DisplayObject* o, std::vector<Target>& out)
{
    // Tests only the object itself: the recursion comes down through visible parents, and
    // targets() checks the ancestors of a lab it starts from.
    if (!o->visible()) return;
    // A list is one target and its inner parts are not collected; aimAt picks a row when it is
    // open.
    if (auto* list = dynamic_cast<rt::ComboBox*>(o)) {
        out.push_back({o, list->isOpen() ? "list entry" : "list"});
        return;
    }
    // The first match wins, so an object gives at most one target: an editable field that also
    // listens for presses is a "field".
    if (auto* f = dynamic_cast<rt::TextField*>(o); f && f->editable()) out.push_back({o, "field"});
    else if (o->hasAny(rt::Ev::Press)) out.push_back({o, "press"});
    else if (o->hasAny(rt::Ev::Click) || o->hasAny(rt::Ev::Release)) out.push_back({o, "button"});
    else if (o->hasAny(rt::Ev::Enter)) out.push_back({o, "hover"});
    // The object may be a target itself even when the pointer cannot reach its children.
    if (!o->mouseChildren()) return;
    for (auto& c : o->children()) collectTargets(c.get(), out);
}

class Monkey {
public:
    Monkey(Program& p, std::uint64_t seed, bool mayLeave)
        : p_(p), s_(p.stage()), rng_(seed), mayLeave_(mayLeave), lab_(p.labClip()),
          tp_(dynamic_cast<const kit::ActiviteTP*>(lab_))
    {
        // Without an ActiviteTP the set stays empty, and then missed() has nothing to list.
        if (tp_) report_.screens = tp_->ecrans();
        // The frame shown at the start counts as reached before any event.
        if (lab_) report_.frames.insert(lab_->currentFrame());
        report_.launcher = !lab_;
        if (report_.launcher) {
            report_.screens = {launcher::kEcranAccueil, launcher::kEcranHote};
            for (const auto& page : launcher::pages()) report_.screens.insert(page.ecran);
        }
    }

    void step(int event)
    {
        // Fourteen equal chances: three for a click, two each for typing, for going on and for
        // ticks (12 and 13), one for each other action. The lone press and release let a button
        // stay down across several events.
        switch (pick(14)) {
        case 0: s_.pointerMove(randomPoint()); break;
        case 1:
        case 2:
        case 3: click(aim()); break;
        case 4: drag(); break;
        case 5: s_.pointerDown(aim()); break;
        case 6: s_.pointerUp(randomPoint()); break;
        case 7:
        case 8: type(); break;
        case 9: key(); break;
        case 10:
        case 11: road(); break;
        default: {
            int n = 1 + pick(10);
            for (int k = 0; k < n; ++k) s_.tick();
        }
        }
        // Read once per event, so a frame that comes and goes within one run of ticks is not
        // noted.
        if (report_.launcher) noteLauncher();
        else if (auto* lab = p_.labClip()) report_.frames.insert(lab->currentFrame());
        // Keeps the first such event only: leftAt is -1 until then. A different main clip counts
        // as leaving, as does none.
        if (lab_ && !mayLeave_ && p_.labClip() != lab_ && report_.leftAt < 0) report_.leftAt = event;
    }

    MonkeyReport report() const { return report_; }

private:
    // From 0 to n - 1; n must be at least 1, so callers rule out empty lists first.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    // Anywhere on or beside the stage, but off "Sommaire", "Quitter" and whatever else of the
    // launcher lies beside or under the lab while the monkey stays in it.
    rt::Point randomPoint()
    {
        // Draws again until a point is allowed; with leave, or with no lab loaded, the first one
        // is taken.
        for (;;) {
            rt::Point p{uniform(-20, 820), uniform(-20, 620)};
            if (!offLimits(p)) return p;
        }
    }
    bool offLimits(rt::Point p) const { return !mayLeave_ && p_.labClip() && (onLauncherButton(p) || onLauncher(p)); }
    bool onLauncher(rt::Point p) const
    {
        const rt::DisplayObject* hit = s_.hitTarget(p);
        const rt::DisplayObject* launcher = p_.launcherClip();
        if (!hit || !launcher) return false;
        // The lab is looked for first, because its clip may itself hang under the launcher's, and
        // then a hit inside the lab would pass for one on the launcher.
        for (auto* q = hit; q; q = q->parent())
            if (q == p_.labClip()) return false;
        for (auto* q = hit; q; q = q->parent())
            if (q == launcher) return true;
        return false;
    }
    bool onLauncherButton(rt::Point p) const
    {
        for (const char* name : {"bt_Initialiser", "bt_Quitter"}) {
            auto b = p_.launcherClip() ? p_.launcherClip()->child(name).lock() : nullptr;
            auto r = b && shown(b.get()) ? b->bounds(nullptr) : std::nullopt;
            // Four units of margin on each side: a button from x 100 to 180 bars 96 to 184. This
            // goes by bounds, so it holds even where something else would take the hit.
            if (r && p.x >= r->x - 4 && p.x <= r->right() + 4 && p.y >= r->y - 4 && p.y <= r->bottom() + 4)
                return true;
        }
        return false;
    }

    std::vector<Target> targets()
    {
        std::vector<Target> out;
        rt::DisplayObject* root = p_.labClip();
        // Staying in a shown lab, only its own tree is searched; otherwise all that is on the
        // stage.
        if (root && !mayLeave_ && shown(root)) collectTargets(root, out);
        else collectTargets(&s_, out);
        return out;
    }

    // A point on one of the lab's controls; an open list's rows are aimed at row by row. A press
    // aimed there that the hit test gives to another control is counted.
    rt::Point aim(const char* onlyKind = nullptr, bool press = true)
    {
        // Stays null when aimAt chose to go anywhere, so such a press is not counted as
        // misdirected.
        rt::DisplayObject* aimed = nullptr;
        rt::Point p = aimAt(onlyKind, aimed);
        if (press && aimed && controlAt(s_, p) && !pressReaches(s_, p, *aimed)) ++report_.misdirected;
        return p;
    }

    rt::Point aimAt(const char* onlyKind, rt::DisplayObject*& aimed)
    {
        std::vector<Target> targets = this->targets();
        if (onlyKind) std::erase_if(targets, [&](const Target& t) { return std::strcmp(t.kind, onlyKind) != 0; });
        // One aim in eight goes anywhere. With a kind asked for, that happens only when no target
        // of the kind is there, and no draw is spent on it.
        if (targets.empty() || (!onlyKind && pick(8) == 0)) {
            ++report_.hits["anywhere"];
            return randomPoint();
        }
        const Target& t = targets[std::size_t(pick(int(targets.size())))];
        ++report_.hits[t.kind];
        aimed = t.object;
        if (auto* list = dynamic_cast<rt::ComboBox*>(t.object); list && list->isOpen()) {
            rt::Rect r = list->listRect();
            // The middle of a random row: drawing 2 gives 2.5 row heights below the list's top.
            // The list's rectangle is in its own coordinates, hence localToStage.
            double row = r.y + (pick(list->rowCount()) + 0.5) * rt::ComboBox::kRowHeight;
            return list->localToStage({uniform(r.x, r.x + r.w), row});
        }
        // An object can be a target and still have no bounds, when it draws nothing.
        auto b = t.object->bounds(nullptr);
        if (!b) return randomPoint();
        // Mostly the middle, where a finger lands; sometimes an edge.
        rt::Point p = pick(3) != 0 ? b->centre() : rt::Point{uniform(b->x, b->right()), uniform(b->y, b->bottom())};
        // Part of a lab's control may lie under a launcher button, where a press would leave the
        // lab.
        return offLimits(p) ? randomPoint() : p;
    }

    // The way a pupil goes on through a lab: check the answers, then go on ("Poursuivre",
    // also from a warning); with leave allowed, back to the launcher's topics now and then.
    // A pupil who did the experiment gets "Poursuivre": now and then the monkey goes on as
    // if it had, so that it sees the later screens of a series too.
    void road()
    {
        // The button is not shown here, so the pointer could not hit it: the three events of a
        // click are sent to it directly, in the order a click gives them. The locked pointer keeps
        // the button alive while its handlers change the screen.
        if (inSeries() && pick(2) == 0)
            if (auto next = p_.labClip()->child("barreMenu.btSuite").lock(); next && !shown(next.get())) {
                ++report_.hits["road"];
                for (rt::Ev type : {rt::Ev::Press, rt::Ev::Release, rt::Ev::Click}) {
                    rt::Event e(type, next.get(), next.get(), s_.pointer());
                    next->dispatch(e);
                }
                s_.settle();
                return;
            }
        // Matched against whole instance names, wherever in the tree the control sits.
        static const char* const kOn[] = {"btVerif", "btSuite", "btQuestions"};
        std::vector<rt::DisplayObject*> ways;
        for (const auto& t : targets()) {
            const std::string& n = t.object->name();
            if (std::find(std::begin(kOn), std::end(kOn), n) != std::end(kOn)) ways.push_back(t.object);
        }
        // One time in eight the way back replaces the other ways instead of joining them.
        if (mayLeave_ && p_.labClip() && p_.launcherClip() && pick(8) == 0)
            if (auto b = p_.launcherClip()->child("bt_Initialiser").lock(); b && shown(b.get())) ways = {b.get()};
        // With no way on, the event is not wasted: it becomes an ordinary click.
        if (ways.empty()) return click(aim());
        ++report_.hits["road"];
        if (auto b = ways[std::size_t(pick(int(ways.size())))]->bounds(nullptr))
            click(offLimits(b->centre()) ? randomPoint() : b->centre());
    }

    void noteLauncher()
    {
        rt::Clip* launcher = p_.launcherClip();
        if (!launcher) return;
        report_.frames.insert(launcher->currentFrame());
        auto panel = launcher->child("accesTP").lock();
        const bool open = panel && shown(panel.get());
        // Counts openings, not events: a panel that stays open over ten events adds one, and must
        // be seen closed before it adds another.
        if (open && !teacherPanelOpen_) ++report_.teacherPanel;
        teacherPanelOpen_ = open;
    }

    // On a screen that a next screen follows, as the screens of a TP series, or the steps of a
    // Méthode, follow each other.
    bool inSeries() const
    {
        const rt::Clip* lab = p_.labClip();
        // tp_ belongs to the lab the monkey started in, so it is only followed while that lab is
        // still loaded. Example: on frame 3 this is true when the lab lists a screen 4.
        return tp_ && lab == lab_ && lab->currentFrame() > 1 && tp_->ecrans().count(lab->currentFrame() + 1);
    }

    void click(rt::Point p)
    {
        // Moves first, so that the stage has the pointer over the spot before the press.
        s_.pointerMove(p);
        s_.pointerDown(p);
        s_.pointerUp(p);
    }

    void drag()
    {
        rt::Point a = aim();
        // The end of a drag is where it lets go, not a press, so it is not counted as misdirected.
        rt::Point b = pick(2) ? aim(nullptr, false) : randomPoint();
        s_.pointerMove(a);
        s_.pointerDown(a);
        // Six even moves, the last one on b: from x 100 to 160 the pointer passes 110, 120 and so
        // on. A single jump would skip whatever reacts on the way.
        for (int k = 1; k <= 6; ++k) s_.pointerMove({a.x + (b.x - a.x) * k / 6, a.y + (b.y - a.y) * k / 6});
        // Three drags in four let a frame pass while the button is down, for code that follows the
        // pointer by frame.
        if (pick(4) != 0) s_.tick();
        s_.pointerUp(b);
    }

    void type()
    {
        // Mixes digits, signs, letters, characters of several bytes, a line break and longer
        // strings, so that fields meet both what they accept and what they refuse.
        static const char* texts[] = {"1", "2", "0", ".", "5", "9", "-", "a", "Z", "é", " ", ",",
                                      "3.14", "x", "’", "\n", "12", "0.5", "Fe", "H2O"};
        // A pupil taps a field before typing into it.
        if (!s_.focus() && pick(4) != 0) {
            // Looks for a field first, as aim("field") would click at random if there were none.
            auto all = targets();
            if (std::any_of(all.begin(), all.end(), [](const Target& t) { return std::strcmp(t.kind, "field") == 0; }))
                click(aim("field"));
        }
        ++report_.typed;
        // Read after the tap above, so a field that took the focus just now counts.
        if (s_.focus()) ++report_.typedIntoField;
        s_.typeText(texts[pick(int(std::size(texts)))]);
    }

    void key()
    {
        static const rt::Key keys[] = {rt::Key::Backspace, rt::Key::Delete, rt::Key::Enter, rt::Key::Tab,
                                       rt::Key::Escape,    rt::Key::Left,   rt::Key::Right,  rt::Key::Home,
                                       rt::Key::End};
        s_.keyPress(keys[pick(int(std::size(keys)))]);
    }

    Program& p_;
    rt::Stage& s_;
    std::mt19937_64 rng_;
    bool mayLeave_;
    const rt::Clip* lab_;  // the lab it started in, if any
    // The same object as lab_, or null when that is no ActiviteTP or there is no lab.
    const kit::ActiviteTP* tp_;
    // As noteLauncher last saw it, to tell an opening from a panel still open.
    bool teacherPanelOpen_ = false;
    MonkeyReport report_;
};

// " 1 2 5", as the report lists frames.
std::string frameList(const std::set<int>& frames)
{
    std::string out;
    for (int f : frames) out += " " + std::to_string(f);
    return out;
}

}  // namespace

std::set<int> MonkeyReport::missed() const
{
    std::set<int> out;
    // Relies on both sets being sorted. Screens 1 2 3 4 and frames 1 2 9 leave 3 4; frame 9 is no
    // screen and does not matter.
    std::set_difference(screens.begin(), screens.end(), frames.begin(), frames.end(), std::inserter(out, out.end()));
    return out;
}

std::string MonkeyReport::summary() const
{
    std::ostringstream out;
    // With screens 1 to 4 and frames 1 2 4 the text starts "screens 1 2 4 (of 4; missed 3); aimed
    // at".
    out << "screens" << (frames.empty() ? " none" : frameList(frames));
    if (!screens.empty()) {
        out << " (of " << screens.size();
        if (auto m = missed(); !m.empty()) out << "; missed" << frameList(m);
        out << ")";
    }
    out << "; aimed at";
    for (const auto& [kind, n] : hits) out << " " << kind << " " << n << ",";
    out << " typed " << typed << " (" << typedIntoField << " into a field); " << misdirected
        << " press(es) on another control than aimed at";
    return out.str();
}

std::string MonkeyReport::shortfall() const
{
    // Only the first shortfall is told. Leaving comes first, since a monkey outside its lab could
    // not reach the screens checked further down.
    if (leftAt >= 0) return "left its lab after event " + std::to_string(leftAt) + " without leave";
    if (!missedChildren.empty()) {
        std::string out = "used " + std::to_string(missedChildren.size()) + " missing child(ren):";
        for (const auto& m : missedChildren) out += "\n  " + m;
        return out;
    }
    if (auto m = missed(); !m.empty())
        return "reached " + std::to_string(screens.size() - m.size()) + " of " + std::to_string(screens.size()) +
               " screens (missed" + frameList(m) + ")";
    if (launcher && teacherPanel == 0) return "never opened the teacher panel";
    return {};
}

MonkeyReport runMonkey(Program& program, int events, std::uint64_t seed, bool mayLeave)
{
    // Starts before the Monkey is built, so that its first look at the program is watched too.
    MissedChildren missed;
    Monkey m(program, seed, mayLeave);
    for (int i = 0; i < events; ++i) m.step(i);
    MonkeyReport r = m.report();
    r.missedChildren = missed.take();
    return r;
}

void finishMonkey(Program& program, MonkeyReport& report)
{
    // A watch of its own, as the one in runMonkey has ended by now; its finds are added to the
    // report.
    MissedChildren missed;
    program.unloadLab();
    // Lets a few frames pass, so that whatever still runs after the unloading shows up.
    for (int k = 0; k < 3; ++k) program.stage().tick();
    for (auto& m : missed.take()) report.missedChildren.push_back(std::move(m));
}

std::string runMonkeyInCopy(Program& program, int events, std::uint64_t seed, bool mayLeave, std::ostream& out,
                            const std::string& label)
{
    // Text still buffered at the fork would exist in both processes and be written twice.
    out.flush();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) return std::string("cannot start a copy: ") + std::strerror(errno);
    if (pid == 0) {
        MonkeyReport r = runMonkey(program, events, seed, mayLeave);
        // Done before the report is written, so that faults of the unloading are in it.
        finishMonkey(program, r);
        out << label << "monkey: " << events << " events, seed " << seed << "; " << r.summary() << "\n";
        for (const auto& m : r.missedChildren) out << label << "monkey: " << m << "\n";
        out.flush();
        // A monkey that left its lab is reported as such even if it also used a missing child.
        int status = r.leftAt >= 0 ? kLeftItsLab : r.missedChildren.empty() ? 0 : kMissedChild;
#if defined(__SANITIZE_ADDRESS__)
        // A leak replaces the other codes; the parent then says "failed with exit code 3".
        if (__lsan_do_recoverable_leak_check()) status = 3;
#endif
        // _Exit flushes no streams and runs no destructors or exit handlers, so what is buffered
        // must go out here.
        std::fflush(nullptr);
        // The copy must end here: returning would let it run the rest of the caller's work a
        // second time.
        std::_Exit(status);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return std::string("lost the copy: ") + std::strerror(errno);
    // A copy killed by a signal has no exit code, so this comes before the codes are read.
    if (WIFSIGNALED(status)) return std::string("crashed: ") + strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) == kLeftItsLab) return "left its lab without leave";
    if (WEXITSTATUS(status) == kMissedChild) return "used a missing child (above)";
    if (WEXITSTATUS(status) != 0) return "failed with exit code " + std::to_string(WEXITSTATUS(status));
    return {};
}
