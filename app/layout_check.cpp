/*
 * Finds layout problems by walking the display tree once in paint order, turning what is opaque
 * into stage rectangles and each text paragraph into an ink rectangle. Texts and list entries that
 * do not fit their box are reported during the walk; panels and covered texts are compared
 * afterwards, when the lists of paints and bar buttons are complete. A text remembers how many
 * paints were recorded before it, so later ones are stacked above it. Scrolled fields are gathered
 * first, because the walk asks for them. The lists hold raw pointers into the tree, so the stage
 * must not change during a check.
 */
#include "layout_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "kit/avertissement.h"
#include "kit/barre_navigation.h"
#include "kit/bulles.h"
#include "kit/calcul_vitesse.h"
#include "kit/clavier_base.h"
#include "kit/equa_triangle.h"
#include "platform/core/combo_box.h"
#include "platform/core/drawing.h"
#include "platform/core/symbol.h"
#include "platform/core/text_field.h"
#include "object_path.h"

namespace {

constexpr double kSlack = 0.5;         // rounding of measured sizes
// Also applied to a colour's alpha as 255 * 0.5 = 127.5, so 128 covers and 127 does not.
constexpr double kOpaque = 0.5;        // below this opacity what lies under still reads
constexpr double kOverlap = 1;         // a touch along an edge is no cover
constexpr double kPiece = 6;           // the step along a slanted stroke
constexpr double kListLabelRoom = 24;  // a closed list's arrow button and label margins
constexpr double kGutter = rt::TextField::kGutter;


// Both the shared width and the shared height must pass kOverlap: boxes spanning 0 to 10 and 9 to
// 20 share exactly 1 and do not count.
bool overlaps(const rt::Rect& a, const rt::Rect& b)
{
    return std::min(a.right(), b.right()) - std::max(a.x, b.x) > kOverlap &&
           std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y) > kOverlap;
}

// The kind of panel a clip is, for the panels that must stay whole and clear of the bar.
const char* panelKind(const rt::DisplayObject& o)
{
    if (dynamic_cast<const kit::Clavier*>(&o)) return "keypad";
    if (dynamic_cast<const kit::BulleExplique*>(&o) || dynamic_cast<const kit::BulleExplicatif*>(&o))
        return "explanation bubble";
    if (dynamic_cast<const kit::Avertissement*>(&o)) return "warning panel";
    if (dynamic_cast<const kit::EquaTriangle*>(&o) || dynamic_cast<const kit::CalculVitesse*>(&o))
        return "formula panel";
    auto* c = dynamic_cast<const rt::Clip*>(&o);
    if (c && c->symbol() && c->symbol()->name.rfind("afficheNote", 0) == 0) return "note panel";
    return nullptr;
}

// Good for one run, since its lists fill up and are not emptied. It keeps `roots` by reference, so
// the caller's vector must outlive it.
class Checker {
public:
    Checker(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots)
        : stage_(stage), roots_(roots), measurer_(*stage.services().text)
    {
    }

    std::vector<std::string> run()
    {
        findScrolled(stage_);
        walk(stage_, rt::Matrix{}, 1, nullptr);
        checkPanels();
        checkCovers();
        return problems_;
    }

private:
    struct Paint {
        const rt::DisplayObject* owner;
        rt::Rect rect;
        const rt::DisplayObject* overlay;  // the marked object it belongs to, if any
    };
    struct Text {
        const rt::TextField* field;
        rt::Rect ink;
        std::size_t above;  // paints from this index on are stacked above it
    };
    struct Panel {
        const rt::DisplayObject* object;
        const char* kind;
    };

    // Looks through hidden objects too. A field driven by a scroll bar may hold more lines than it
    // shows, so addText does not report those lines as cut.
    void findScrolled(const rt::DisplayObject& o)
    {
        if (auto* b = dynamic_cast<const rt::ScrollBar*>(&o); b && b->target()) scrolled_.insert(b->target());
        for (const auto& c : o.children()) findScrolled(*c);
    }

    // An object's own paint is recorded before its children's, and the children go in order, so an
    // index into paints_ is also a stacking level. Hidden or fully transparent objects are dropped
    // with all they hold.
    void walk(const rt::DisplayObject& o, const rt::Matrix& parent, double opacity, const rt::DisplayObject* overlay)
    {
        if (!o.visible()) return;
        // Opacity multiplies down the tree: an object at 128 inside another at 128 gets 0.5 * 0.5
        // = 0.25, below kOpaque, and covers nothing.
        opacity *= o.alpha256() / 256.0;
        if (opacity <= 0) return;
        if (o.overlay()) overlay = &o;  // the innermost: a flagged part covers nothing outside itself
        // paint() reads this member, so it is set before anything of this object is recorded. The
        // children come last because their calls overwrite it.
        overlay_ = overlay;
        const rt::Matrix m = parent * o.localMatrix();
        const bool covers = opacity >= kOpaque;
        if (auto* s = dynamic_cast<const rt::Shape*>(&o); s && s->drawing() && covers) addDrawing(*s, *s->drawing(), m);
        if (auto* f = dynamic_cast<const rt::TextField*>(&o)) addText(*f, m, covers);
        if (auto* l = dynamic_cast<const rt::ComboBox*>(&o)) {
            checkList(*l);
            if (covers) paint(o, m.mapRect({0, 0, l->boxWidth(), rt::ComboBox::kRowHeight}));
        }
        if (auto* b = dynamic_cast<const rt::ScrollBar*>(&o); b && covers)
            paint(o, m.mapRect({0, 0, rt::ScrollBar::kWidth, b->barHeight()}));
        if (auto* g = o.graphicsIfAny(); g && covers) addGraphics(o, *g, m);
        if (const char* kind = panelKind(o)) panels_.push_back({&o, kind});
        if (auto* bar = dynamic_cast<const kit::BarreNavigation*>(&o)) addBarButtons(*bar);
        for (const auto& c : o.children()) walk(*c, m, opacity, overlay);
    }

    void paint(const rt::DisplayObject& o, const rt::Rect& r) { paints_.push_back({&o, r, overlay_}); }

    // What a drawing paints: filled outlines whole, strokes along their segments only.
    void addDrawing(const rt::Shape& s, const rt::Drawing& d, const rt::Matrix& m)
    {
        for (const auto& p : d.primitives) {
            if (p.kind == rt::Primitive::Kind::Svg) {
                paint(s, m.mapRect(p.box));
                continue;
            }
            if (p.fill && p.fill->a >= 255 * kOpaque) paint(s, m.mapRect(rt::pathBounds(p.path)));
            if (!p.stroke || p.stroke->a < 255 * kOpaque) continue;
            rt::Point from{}, start{};
            for (const auto& seg : p.path) {
                // A curve is followed as the straight line to its end point; its control points
                // are left out. Close leads back to the last Move.
                rt::Point to = seg.op == rt::PathSegment::Op::Close ? start
                               : seg.op == rt::PathSegment::Op::Quad ? seg.p[1]
                               : seg.op == rt::PathSegment::Op::Cubic ? seg.p[2]
                                                                      : seg.p[0];
                if (seg.op == rt::PathSegment::Op::Move) start = to;
                else addSegment(s, m, from, to, p.lineWidth / 2);
                from = to;
            }
        }
    }

    // A slanted stroke covers a band along it, not its whole bounding box: it is taken in short pieces.
    void addSegment(const rt::DisplayObject& o, const rt::Matrix& m, rt::Point a, rt::Point b, double half)
    {
        const double dx = b.x - a.x, dy = b.y - a.y;
        // The shorter side sets the count, as a level or upright line needs no cutting. A stroke
        // 60 across and 20 down gives ceil(20 / 6) = 4 pieces of 15 by 5.
        const int pieces = std::max(1, int(std::ceil(std::min(std::fabs(dx), std::fabs(dy)) / kPiece)));
        for (int i = 0; i < pieces; ++i) {
            rt::Point p{a.x + dx * i / pieces, a.y + dy * i / pieces};
            rt::Point q{a.x + dx * (i + 1) / pieces, a.y + dy * (i + 1) / pieces};
            rt::Rect r = m.mapRect({std::min(p.x, q.x), std::min(p.y, q.y), std::fabs(q.x - p.x), std::fabs(q.y - p.y)});
            // The half width is added around the mapped piece, which gives a level line of width 2
            // a band 2 high instead of none.
            paint(o, {r.x - half, r.y - half, r.w + 2 * half, r.h + 2 * half});
        }
    }

    void addGraphics(const rt::DisplayObject& o, const rt::Graphics& g, const rt::Matrix& m)
    {
        for (const auto& s : g.strokes()) {
            if (s.colour.a < 255 * kOpaque) continue;
            for (std::size_t i = 1; i < s.points.size(); ++i) {
                // Points are mapped first and passed on with an identity matrix, so the pieces are
                // cut in stage units. A stroke of one point adds nothing.
                rt::Point a = m.map(s.points[i - 1]), b = m.map(s.points[i]);
                addSegment(o, rt::Matrix{}, a, b, s.width / 2);
            }
        }
    }

    void addBarButtons(const kit::BarreNavigation& bar)
    {
        for (const auto& name : bar.boutons()) {
            auto b = bar.child(name).lock();
            if (!b || !b->visible() || b->alpha256() == 0) continue;
            if (auto r = b->bounds(nullptr)) barButtons_.push_back({b.get(), *r});
        }
    }

    void addText(const rt::TextField& f, const rt::Matrix& m, bool covers)
    {
        // Recorded before the return on empty text, because a blank field's background still hides
        // what lies under it.
        if (f.background() && covers) paint(f, m.mapRect({0, 0, f.boxWidth(), f.boxHeight()}));
        const std::string shown = f.shownText();
        if (shown.empty()) return;
        const bool wrap = f.wordWrap();
        const double room = f.boxWidth() - 2 * kGutter;
        // A width of 0 asks for unwrapped text, so a wrapped field too narrow for its gutters is
        // measured at 1 rather than at 0 or less.
        rt::TextMetrics t = measurer_.measure(f.style(), shown, wrap ? std::max(1.0, room) : 0);
        // Lines are painted from the top gutter on; the box's edge cuts them.
        int fit = t.lineHeight > 0 ? int(std::floor((f.boxHeight() - kGutter + kSlack) / t.lineHeight)) : t.lines;
        // The slack absorbs rounding: with 38 px below the top gutter and lines of 12.8, 38.5 /
        // 12.8 gives 3 lines where 38 / 12.8 would give 2. A box shorter than its gutter can come
        // out negative, hence the floor at 0.
        fit = std::max(fit, 0);
        if (!scrolled_.count(&f) && t.lines > fit)
            fail(f, "cut: " + std::to_string(fit) + " of " + std::to_string(t.lines) + " line(s) shown, " +
                        px(kGutter + t.lines * t.lineHeight) + " px of text in " + px(f.boxHeight()) + " px");
        if (!f.editable()) checkWidth(f, shown, t, room);
        // Static text inks all its lines, even past its box; a field inks the lines that fit, but
        // at least one.
        addInk(f, shown, m, covers, f.isStatic() ? t.lines : std::min(t.lines, std::max(fit, 1)));
    }

    // What a text paints, paragraph by paragraph: blank lines cover and show nothing.
    void addInk(const rt::TextField& f, const std::string& shown, const rt::Matrix& m, bool covers, int lines)
    {
        const double room = f.boxWidth() - 2 * kGutter;
        const auto align = f.style().align;
        int line = 0;
        for (std::size_t start = 0; start <= shown.size() && line < lines;) {
            std::size_t end = std::min(shown.find('\n', start), shown.size());
            std::string paragraph = shown.substr(start, end - start);
            start = end + 1;
            if (paragraph.empty() || paragraph == "\r") {
                ++line;
                continue;
            }
            rt::TextMetrics t = measurer_.measure(f.style(), paragraph, f.wordWrap() ? std::max(1.0, room) : 0);
            // With 3 lines allowed and 1 used, a paragraph of 4 lines paints 2. `line` still
            // advances by 4, which ends the loop.
            const int n = std::min(t.lines, lines - line);
            const double spare = std::max(0.0, room - t.width);
            const double x = kGutter + (align == rt::TextStyle::Align::Centre ? spare / 2
                                        : align == rt::TextStyle::Align::Right ? spare
                                                                               : 0);
            rt::Rect local{x, kGutter + line * t.lineHeight, t.width, n * t.lineHeight};
            if (!f.isStatic()) {  // a field paints within its box
                double right = std::min(local.right(), f.boxWidth());
                local.x = std::max(local.x, 0.0);
                local.w = std::max(0.0, right - local.x);
            }
            rt::Rect ink = m.mapRect(local);
            // The index is taken before the text's own ink is recorded; checkCovers skips that ink
            // by its owner.
            texts_.push_back({&f, ink, paints_.size()});
            if (covers) paint(f, ink);
            line += t.lines;
        }
    }

    // A wrapped text breaks a word wider than its box inside it; an unwrapped one runs past it.
    void checkWidth(const rt::TextField& f, const std::string& shown, const rt::TextMetrics& t, double room)
    {
        if (!f.wordWrap()) {
            if (t.width > room + kSlack) fail(f, "cut: " + px(t.width) + " px of text in " + px(room) + " px");
            return;
        }
        std::size_t i = 0;
        while (i < shown.size()) {
            std::size_t end = shown.find_first_of(" \n\r\t", i);
            if (end == std::string::npos) end = shown.size();
            if (end > i) {
                std::string word = shown.substr(i, end - i);
                double w = measurer_.measure(f.style(), word, 0).width;
                if (w > room + kSlack) {
                    fail(f, "cut: \"" + excerpt(word) + "\" is " + px(w) + " px wide in " + px(room) + " px");
                    // One word is enough: the field is reported once, for its first word that is
                    // too wide.
                    return;
                }
            }
            i = end + 1;
        }
    }

    void checkList(const rt::ComboBox& l)
    {
        const bool chosen = l.selectedIndex() >= 0;
        const std::string label = chosen ? l.selectedLabel() : l.prompt();
        if (label.empty()) return;
        rt::TextStyle style;
        style.size = l.fontSize();
        // A list 120 wide leaves 96 for the label: 96.5 passes, 97 is reported.
        double w = measurer_.measure(style, label, 0).width, room = l.boxWidth() - kListLabelRoom;
        if (w > room + kSlack)
            fail(l, std::string(chosen ? "chosen entry" : "prompt") + " \"" + excerpt(label) + "\" cut: " + px(w) +
                        " px in " + px(room) + " px");
    }

    // A panel's own extent: a part flagged overlay (a modal panel's veil) is meant to spread past it.
    static std::optional<rt::Rect> panelBounds(const rt::DisplayObject& o)
    {
        std::optional<rt::Rect> r;
        bool veiled = false;
        for (const auto& c : o.children()) {
            if (!c->visible()) continue;
            if (c->overlay()) {
                veiled = true;
                continue;
            }
            if (auto cb = c->bounds(nullptr)) r = r ? r->united(*cb) : *cb;
        }
        // Without a visible overlay child the object's whole bounds serve. A panel showing nothing
        // but overlays gives no rectangle, and checkPanels passes it over.
        return veiled ? r : o.bounds(nullptr);
    }

    void checkPanels()
    {
        const rt::Rect stageRect{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};
        for (const auto& p : panels_) {
            auto b = panelBounds(*p.object);
            if (!b) continue;
            if (b->x < -kSlack || b->y < -kSlack || b->right() > stageRect.w + kSlack || b->bottom() > stageRect.h + kSlack)
                fail(*p.object, std::string(p.kind) + " not wholly on the stage: " + px(b->x) + ", " + px(b->y) +
                                    " to " + px(b->right()) + ", " + px(b->bottom()));
            for (const auto& [button, r] : barButtons_)
                if (overlaps(*b, r)) fail(*p.object, std::string(p.kind) + " over the bar's button " + pathOf(button));
        }
    }

    void checkCovers()
    {
        for (const auto& t : texts_) {
            for (std::size_t i = t.above; i < paints_.size(); ++i) {
                const Paint& p = paints_[i];
                // A flagged overlay counts as a cover only for text inside itself; elsewhere it is
                // meant to hide things. The field's own background and ink do not count either.
                if (p.owner == t.field || !overlaps(t.ink, p.rect) || (p.overlay && !holds(p.overlay, t.field))) continue;
                fail(*t.field, "covered by " + pathOf(p.owner));
                break;
            }
        }
    }

    static bool holds(const rt::DisplayObject* outer, const rt::DisplayObject* o)
    {
        for (; o; o = o->parent())
            if (o == outer) return true;
        return false;
    }

    std::string pathOf(const rt::DisplayObject* o) const { return objectPath(o, roots_); }

    void fail(const rt::DisplayObject& o, const std::string& what)
    {
        std::string line = pathOf(&o) + " " + what;
        // Paragraphs of one field under the same object give the same line, which is kept once, in
        // order of discovery.
        if (std::find(problems_.begin(), problems_.end(), line) == problems_.end()) problems_.push_back(line);
    }

    rt::Stage& stage_;
    const std::vector<const rt::DisplayObject*>& roots_;
    rt::TextMeasurer& measurer_;
    std::set<const rt::TextField*> scrolled_;
    const rt::DisplayObject* overlay_ = nullptr;
    std::vector<Paint> paints_;
    std::vector<Text> texts_;
    std::vector<Panel> panels_;
    std::vector<std::pair<const rt::DisplayObject*, rt::Rect>> barButtons_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> layoutProblems(rt::Stage& stage, const std::vector<const rt::DisplayObject*>& roots)
{
    return Checker(stage, roots).run();
}
