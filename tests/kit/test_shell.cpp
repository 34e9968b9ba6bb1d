/*
 * Plays a pupil's visit to a small three-frame lab and checks what the kit's shell does with
 * notes, score bar, keypad, focus and exits. A settings builder feeds a lab class that declares
 * its one exercise screen, and a bench puts that lab on a stage, opens the screen and sends it
 * clicks, keys and ticks. Tests then read the lab's public counters and its displayed texts. Ticks
 * are explicit and their number matters: answers turn the marks on one tick, and the live note is
 * read from those marks on the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "kit/activite_tp.h"
#include "kit/briques_parametres.h"
#include "kit/clavier_num.h"
#include "kit/decimal.h"
#include "platform/core/combo_box.h"
#include "test_shell_bench.h"

namespace {

// A lab of three frames: the index, one TP screen (two fields, a list, two marks, a
// bench object it raises) and the final note; maxima and final form per test.
const char* const kLabo = R"(
  "labo": { "class": "LaboEssai", "frames": 3, "labels": { "bilan": 3 }, "placements": [
    { "frames": 1, "symbol": "Bt_Couleur", "name": "bt_TP1", "x": 100, "y": 200 },
    { "frames": 2, "field": { "name": "r1", "box": [400, 100, 100, 24], "editable": true } },
    { "frames": 2, "field": { "name": "r2", "box": [400, 150, 100, 24], "editable": true } },
    { "frames": 2, "list": { "name": "liste", "x": 400, "y": 200, "width": 100 } },
    { "frames": 2, "symbol": "marque", "name": "m1", "x": 520, "y": 100 },
    { "frames": 2, "symbol": "marque", "name": "m2", "x": 520, "y": 200 },
    { "frames": 2, "symbol": "objet", "name": "pion", "x": 50, "y": 400 },
    { "frames": 3, "field": { "name": "notAffiche1", "box": [300, 100, 100, 20] } },
    { "frames": 3, "field": { "name": "notAffiche2", "box": [300, 130, 100, 20] } },
    { "frames": 3, "field": { "name": "afficheTotal", "box": [300, 160, 100, 20] } },
    { "frames": 3, "field": { "name": "afficheFinal", "box": [300, 190, 100, 20] } },
    { "field": { "name": "affichage", "box": [0, 0, 400, 80], "multiline": true } },
    { "field": { "name": "etiquetEtape", "box": [700, 520, 90, 20] } },
    { "symbol": "score", "name": "barreScore", "x": 620, "y": 6 },
    { "symbol": "clavierNumVirtuel2", "name": "clavier", "x": 250, "y": 300 },
    { "symbol": "barreNavigation", "name": "barreMenu", "y": 550 },
    { "symbol": "compteur", "name": "no_TP", "x": 700, "y": 60 },
    { "symbol": "panneauNote", "name": "afficheNote_TP", "x": 600, "y": 400 },
    { "symbol": "bulleExplique", "name": "bulleExplic", "x": 25, "y": 50 } ] },
  "compteur": { "placements": [
    { "field": { "name": "etiqNo", "box": [0, 0, 20, 20] } },
    { "field": { "name": "etiqDer", "box": [30, 0, 20, 20] } } ] },
  "panneauNote": { "placements": [
    { "field": { "name": "etiquetteNote", "box": [0, 0, 40, 20] } },
    { "field": { "name": "etiquetteMax", "box": [50, 0, 40, 20] } } ] },
  "marque": { "frames": 2, "placements": [ { "draw": [ { "rect": [0, 0, 20, 20], "fill": "#00aa00" } ] } ] },
  "objet": { "placements": [ { "draw": [ { "rect": [0, 0, 40, 40], "fill": "#888888" } ] } ] })";

// `total` is not computed from `maxima`: 22 is the sum of the default 2 and 20, and a test that
// changes one must pass the other to match, as {12, 20} with 32 does.
kit::LabParams parametres(std::vector<unsigned> maxima = {2, 20}, unsigned total = 22)
{
    kit::LabParams p;
    p.code = "essai";
    p.lignesIntro = 1;
    p.boutonsTP = {{.nom = "bt_TP1", .ecran = 2, .ligne1 = "TP :", .ligne2 = "Essai"}};
    p.nombreDeTP = int(maxima.size());
    p.maxima = maxima;
    // A total of exactly 20 selects the single mark out of 20; the 22 and 32 used here both select
    // the form that shows the total and the mark side by side.
    p.formeBilan = total == 20 ? kit::FormeBilan::Sur20 : kit::FormeBilan::TotalEtNote;
    // One row per TP, numbered from 1 where the vector counts from 0: {2, 20} gives row 1 out of 2
    // and row 2 out of 20.
    for (std::size_t i = 0; i < maxima.size(); ++i) p.lignesBilan.push_back({{int(i) + 1}, maxima[i]});
    p.totalBilan = total;
    p.retours = kit::retoursStandard();
    p.cablageIndex = kit::cablageStandard();
    p.claviers = {{.instance = "clavier"}};
    return p;
}

// The lab under test, with its only declared screen on frame 2. The screen's closures capture
// `this`, so they hold only while the lab stays at its address; the registry creates it through a
// shared pointer and it is not moved afterwards.
class LaboEssai : public kit::ActiviteTP {
public:
    explicit LaboEssai(const kit::LabParams& p)
        : ActiviteTP(p, {{"message10", "Bienvenue."}, {"mess_TP02", "Réponds puis vérifie."}})
    {
        // TP 1 has two marks: `m1` wants 1.8 in `r1`, compared as a decimal and not as text, and
        // `m2` wants the list's second entry. Neither item states its points, and each then earns
        // one, so both right reach the maximum of 2. `r2` is an answer field without a mark, free
        // for the filter, sign and next-step tests.
        definirEcran(
            2,
            {.boutons = {"btFin", "btVerif", "btIndex"},
             .initialiser =
                 [this] {
                     gererPlans({"pion"});
                     // Differs on purpose from the artwork's 250, 300 and from the 300, 200 that
                     // the keypad test puts in its table, so the position read there tells which
                     // of the three won.
                     clavier()->setPosition(250, 250);
                     ++miseEnPlace;
                 },
             .actualiser = [this] { noterEnDirect(); },
             .champs = {{"r1"}, {.chemin = "r2", .accepte = "0-9", .signe = true}},
             .listes = {"liste"},
             .notation = {.tp = 1,
                          .items = {{"m1", [this] { return kit::egal(champ("r1")->text(), kit::Decimal::of("1.8")); }},
                                    {"m2", [this] { return child<rt::ComboBox>("liste")->selectedIndex() == 1; }}}}});
    }
    // Runs of the screen's set-up: 1 after the first entry, 2 after a reset, which is how a test
    // sees that the set-up really ran again.
    int miseEnPlace = 0;
};

// Bench for the lab. The settings are captured by value in both lambdas because the inner one
// stays in the class registry after the constructor's argument, often a temporary, is gone.
struct Labo : BancKit {
    explicit Labo(const kit::LabParams& p = parametres())
        : BancKit(kLabo, "labo",
                  [p](rt::ClassRegistry& c) { c.add("LaboEssai", [p] { return std::make_shared<LaboEssai>(p); }); })
    {
    }
    // The bench's shared pointer keeps the lab alive, so the reference holds as long as the bench
    // does. The cast succeeds because the root symbol names `LaboEssai` as its class.
    LaboEssai& labo() { return *std::dynamic_pointer_cast<LaboEssai>(hote); }
    rt::TextField& texte(const std::string& path) { return *get<rt::TextField>(path); }
    // Goes in through the index button, so the shell's own entry runs before the list is filled.
    // Index 0 is "cuivre" and index 1, the right answer, is "verre". Tests that come back to the
    // screen click the button directly, which leaves out this filling.
    void ouvrirTP()
    {
        cliquer("bt_TP1");
        auto* liste = get<rt::ComboBox>("liste");
        liste->addItem("cuivre");
        liste->addItem("verre");
    }
    // Sets the focus from code and leaves the pointer where it is; use `cliquer` where the hit
    // test matters.
    void focus(const std::string& path) { h.stage.setFocus(get<rt::TextField>(path)); }
    // Presses the keypad's keys by pointer, "1.8" becoming `touche1`, `toucheV`, `touche8`. The
    // keypad must be visible, and no tick runs here, so the text is still in the keypad's buffer
    // on return.
    void taperClavier(const std::string& touches)
    {
        for (char c : touches) cliquer(std::string("clavier.") + (c == '.' ? "toucheV" : "touche" + std::string(1, c)));
    }
};

// Exact halves are the telling cases: 3 of 24 is 2.5 and gives 3, 20 of 32 is 12.5 and gives 13, 1
// of 40 is 0.5 and gives 1. A total of 0 gives 0 whatever the note, so no division by zero takes
// place.
TEST(Shell, NoteOutOf20IsRoundedHalfUpInIntegers)
{
    struct Cas {
        unsigned note, total, sur20;
    };
    const Cas cas[] = {{3, 24, 3}, {20, 32, 13}, {23, 23, 20}, {26, 26, 20}, {1, 8, 3},
                       {3, 8, 8},  {4, 12, 7},   {0, 21, 0},   {5, 0, 0},    {1, 40, 1}};
    for (const auto& c : cas) EXPECT_EQ(kit::noteSur20(c.note, c.total), c.sur20) << c.note << " / " << c.total;
}

// The counters are planted by hand, including a note for TP 2, which has no screen here, so the
// zeroing is shown to cover more than the TP just visited. `maxTot` is the exception and keeps its
// 22.
TEST(Shell, IndexZeroesTheNotesButNotMaxTot)
{
    Labo l;
    auto& lab = l.labo();
    lab.notTP[1] = 2;
    lab.maxTP[1] = 2;
    lab.notTP[2] = 7;
    lab.noteTot = 9;
    lab.maxTot = 22;
    l.ouvrirTP();
    lab.allerIndex();
    EXPECT_EQ(lab.notTP[1], 0u);
    EXPECT_EQ(lab.notTP[2], 0u);
    EXPECT_EQ(lab.maxTP[1], 0u);
    EXPECT_EQ(lab.noteTot, 0u);
    EXPECT_EQ(lab.maxTot, 22u);
    EXPECT_FALSE(l.get("barreScore")->visible());
    EXPECT_EQ(l.texte("affichage").text(), "Bienvenue.");
    // The button's caption is its two configured lines joined by a line break.
    EXPECT_EQ(l.texte("bt_TP1.texteOption").text(), "TP :\nEssai");
}

// Within a tick the note is read before the marks are turned. With 1.8 typed, the first tick still
// reads 0 and turns `m1`, and the second reads 1. The mark itself stays hidden, since nothing has
// been verified yet.
TEST(Shell, LiveNoteTrailsTheAnswersByOneTick)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    // Comes from the first entry of the settings' maxima, and is already there before any tick.
    EXPECT_EQ(lab.maxTP[1], 2u);
    l.texte("r1").setText("1.8");
    l.tick();  // marks set from the answers
    EXPECT_EQ(lab.notTP[1], 0u);
    l.tick();  // the note read from the marks of the previous tick
    EXPECT_EQ(lab.notTP[1], 1u);
    EXPECT_FALSE(l.get("m1")->visible());
    EXPECT_EQ(lab.ligne1, "Réponds puis vérifie.");
}

// Verifying has to copy the keypad's buffer into the field first, then mark, then sum; marking
// first would count the field as blank and give 1 instead of 2.
TEST(Shell, VerifierFreezesOneMarkingOfTheAnswersAsTheyStandIncludingTheKeypad)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    l.focus("r1");
    l.cliquer("clavier.toucheOpen");
    l.tick();
    // Typed on the keypad and verified before any tick copied it into the field.
    l.taperClavier("1.8");
    l.get<rt::ComboBox>("liste")->choose(1);
    // Proves that no tick has copied the buffer yet, so the 1.8 found after the click can only
    // come from the verification itself.
    EXPECT_EQ(l.texte("r1").text(), "");
    l.cliquer("barreMenu.btVerif");
    EXPECT_TRUE(lab.ctrlValid);
    EXPECT_EQ(l.texte("r1").text(), "1.8");
    EXPECT_EQ(lab.notTP[1], 2u);
    EXPECT_EQ(lab.notAffiche, 2u);
    EXPECT_EQ(lab.maxAffiche, 2u);
    // A mark shows "right" on frame 1 and "wrong" on frame 2.
    EXPECT_EQ(l.get<rt::Clip>("m1")->currentFrame(), 1);
    EXPECT_EQ(lab.noteTot, 2u);
    EXPECT_EQ(lab.maxTot, 2u);
    EXPECT_TRUE(l.get("barreScore")->visible());
    // The frame number is the number of dots: `carre` counts the points at stake, `rond` the
    // points earned, both 2 here.
    EXPECT_EQ(l.get<rt::Clip>("barreScore.carre")->currentFrame(), 2);
    EXPECT_EQ(l.get<rt::Clip>("barreScore.rond")->currentFrame(), 2);
    // The notes are there as soon as the click returns, but the message and the visible marks are
    // checked after a tick.
    l.tick();
    EXPECT_EQ(lab.ligne1, "Bravo ! Tu peux poursuivre ton travail.");
    EXPECT_EQ(lab.ligne2, "Pour plus de renseignements, clique sur le bouton \"Expliquer\".");
    EXPECT_TRUE(l.get("m1")->visible());
    EXPECT_FALSE(l.get("barreMenu.btVerif")->visible());
    EXPECT_TRUE(l.get("barreMenu.btSuite")->visible());
    // A later change turns its mark but leaves the note frozen.
    l.get<rt::ComboBox>("liste")->choose(0);
    l.tick(2);
    EXPECT_EQ(l.get<rt::Clip>("m2")->currentFrame(), 2);
    EXPECT_EQ(lab.notTP[1], 2u);
    EXPECT_EQ(lab.noteTot, 2u);
    EXPECT_EQ(lab.ligne1, "Bravo ! Tu peux poursuivre ton travail.");
}

// The marks the last step left right say nothing of the next step, live or verified.
TEST(Shell, ANewStepIsNotedFromItsOwnAnswersOnly)
{
    // With 0 ticks the step is verified at once; with 1 the live note gets a chance to read the
    // marks the previous step left, which would wrongly earn 3 + 4 = 7.
    for (int ticks : {0, 1}) {
        SCOPED_TRACE(ticks);
        Labo l;
        l.ouvrirTP();
        auto& lab = l.labo();
        l.texte("r1").setText("1.8");
        l.get<rt::ComboBox>("liste")->choose(1);
        l.tick(2);
        l.cliquer("barreMenu.btVerif");
        ASSERT_EQ(lab.notTP[1], 2u);
        // The next step reuses both marks, both showing "right", and has nothing answered.
        lab.changerNotation({.tp = 2,
                             .items = {{"m1", [&l] { return l.texte("r2").text() == "7"; }, 3},
                                       {"m2", [&l] { return l.texte("r2").text() == "8"; }, 4}},
                             .max = 7});
        // The step's own maximum of 7, the sum of its items, wins over the 20 that the settings
        // give TP 2.
        EXPECT_EQ(lab.maxTP[2], 7u);
        l.tick(ticks);
        EXPECT_EQ(lab.notTP[2], 0u);
        l.cliquer("barreMenu.btVerif");
        EXPECT_EQ(lab.notTP[2], 0u);
        // Verifying the second step leaves the first one's 2 points alone.
        EXPECT_EQ(lab.notTP[1], 2u);
    }
}

// An untouched list has index -1, which differs from the wanted 1, and a blank field is not equal
// to 1.8, so both marks turn wrong. The earned dots are hidden at 0, as a clip has no frame 0 to
// show.
TEST(Shell, UntouchedListAndBlankFieldEarnNothing)
{
    Labo l;
    l.ouvrirTP();
    auto* liste = l.get<rt::ComboBox>("liste");
    EXPECT_FALSE(liste->prompt().empty());
    EXPECT_EQ(liste->selectedIndex(), -1);
    l.cliquer("barreMenu.btVerif");
    EXPECT_EQ(l.labo().notTP[1], 0u);
    EXPECT_EQ(l.get<rt::Clip>("m2")->currentFrame(), 2);
    EXPECT_FALSE(l.get("barreScore.rond")->visible());
    l.tick();
    EXPECT_EQ(l.labo().ligne1, "Tu as fait des erreurs. Essaie de les corriger et poursuis ton travail.");
}

// While the keypad is open its buffer is the source, and each tick overwrites the focused field
// with it; while closed, the field keeps what the keyboard typed. The steps below switch between
// the two states, so their order and their ticks matter.
TEST(Shell, KeypadCopyFollowsTheFocusedField)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    auto* k = l.get<kit::ClavierNumVirtuel>("clavier");
    EXPECT_FALSE(k->visible());
    l.focus("r1");
    EXPECT_TRUE(k->visible());
    // Fields are numbered from 1 in the order the screen declares them, so `r1` is 1 and `r2` is
    // 2.
    EXPECT_EQ(lab.noClavier, 1u);
    l.cliquer("clavier.toucheOpen");
    l.taperClavier("12");
    l.tick();
    EXPECT_EQ(l.texte("r1").text(), "12");
    // Field 2 takes the focus: the buffer empties, field 1 keeps its text, field 2 empties.
    l.focus("r2");
    EXPECT_EQ(k->nTotal, "");
    // Planted to be overwritten: the buffer was emptied by the change of field, and the next tick
    // copies that emptiness over the 99.
    l.texte("r2").setText("99");
    l.tick();
    EXPECT_EQ(l.texte("r1").text(), "12");
    EXPECT_EQ(l.texte("r2").text(), "");
    // Closed: the physical keyboard types, filtered; opening puts the buffer back.
    l.taperClavier("7");
    // Closes the keypad before any tick has copied the 7, so the field stays empty while the
    // buffer keeps the digit for the reopening.
    l.cliquer("clavier.toucheOpen");
    l.tick();
    EXPECT_EQ(l.texte("r2").text(), "");
    // The field accepts digits and a sign, so the point and the letter are dropped and "34" is
    // left.
    l.h.stage.typeText("3.a4");
    l.tick();
    EXPECT_EQ(l.texte("r2").text(), "34");
    l.cliquer("clavier.toucheOpen");
    l.tick();
    EXPECT_EQ(l.texte("r2").text(), "7");
}

// The set-up hides the keypad; only a new focus-in shows it again, so no field keeps the focus.
TEST(Shell, SetUpsResetsAndNewStepsTakeTheFocusAway)
{
    const std::pair<const char*, std::function<void(Labo&)>> cas[] = {
        {"reset", [](Labo& l) { l.labo().reset(); }},
        {"next TP in turn", [](Labo& l) { l.labo().changerNotation({.tp = 2}); }},
        {"screen left and entered again",
         [](Labo& l) {
             // Returns with a plain click, because `ouvrirTP` would add the two list entries a
             // second time.
             l.labo().allerIndex();
             l.cliquer("bt_TP1");
         }},
    };
    for (const auto& [nom, changer] : cas) {
        SCOPED_TRACE(nom);
        Labo l;
        l.ouvrirTP();
        auto* k = l.get<kit::ClavierNumVirtuel>("clavier");
        l.cliquer("r2");
        ASSERT_EQ(l.h.stage.focus(), l.get<rt::TextField>("r2"));
        changer(l);
        // Forces the keypad hidden in all three cases, so that finding it visible afterwards is
        // owed to the new click alone. Had the field kept the focus, that click would bring no
        // focus-in and the keypad would stay hidden.
        k->setVisible(false);
        EXPECT_EQ(l.h.stage.focus(), nullptr);
        l.cliquer("r2");
        EXPECT_TRUE(k->visible());
        EXPECT_EQ(l.labo().noClavier, 2u);
    }
}

// A number takes one point: the second one in "1.5." is refused. Going to `r2` and back empties
// the buffer and frees the key again, which "2." shows, all without closing the keypad.
TEST(Shell, LeavingAFieldRearmsThePointKeyWhileTheKeypadIsOpen)
{
    Labo l;
    l.ouvrirTP();
    l.focus("r1");
    l.cliquer("clavier.toucheOpen");
    l.taperClavier("1.5.");
    EXPECT_EQ(l.get<kit::ClavierNumVirtuel>("clavier")->nTotal, "1.5");
    l.focus("r2");
    l.focus("r1");
    l.taperClavier("2.");
    EXPECT_EQ(l.get<kit::ClavierNumVirtuel>("clavier")->nTotal, "2.");
}

TEST(Shell, AnswerFieldsKeepTheSystemKeyboardClosed)
{
    Labo l;
    l.ouvrirTP();
    for (const char* f : {"r1", "r2"}) {
        EXPECT_TRUE(l.get<rt::TextField>(f)->keepsSoftKeyboardClosed()) << f;
        // The stage's wish for a system keyboard depends on the focused field, so the flag alone
        // would not prove it.
        l.focus(f);
        EXPECT_FALSE(l.h.stage.softKeyboardWanted()) << f;
    }
}

// Each road gets its own bench, since leaving removes `pion` from the lab for good within that
// visit.
TEST(Shell, RoadsOutStopTheScreenAndRemoveWhatItRaised)
{
    for (const char* road : {"btIndex", "btFin"}) {
        Labo l;
        l.ouvrirTP();
        auto& lab = l.labo();
        l.tick(2);
        EXPECT_TRUE(l.get("pion")->codeOwned());
        EXPECT_FALSE(lab.ligne1.empty());
        l.cliquer(std::string("barreMenu.") + road);
        EXPECT_FALSE(l.get("pion")) << road;
        EXPECT_TRUE(lab.plans().empty());
        EXPECT_EQ(lab.ligne1, "");
        EXPECT_EQ(lab.ecranCourant(), nullptr);
        // With no refresh handler left, the two ticks that follow cannot write the screen's
        // message back over the welcome text or over the emptied display.
        EXPECT_FALSE(lab.hasAny(rt::Ev::Refresh)) << road;
        l.tick(2);
        EXPECT_EQ(l.texte("affichage").text(), std::string(road) == "btFin" ? "" : "Bienvenue.");
    }
}

// A drag still running when the screen changes (a step machine's road, a reset) ends there.
TEST(Shell, EveryRoadOutAndEverySetUpEndsARunningDrag)
{
    const std::pair<const char*, std::function<void(LaboEssai&)>> routes[] = {
        {"index", [](LaboEssai& lab) { lab.allerIndex(); }},
        {"bilan", [](LaboEssai& lab) { lab.allerBilan(); }},
        {"poursuivre", [](LaboEssai& lab) { lab.poursuivre(); }},
        {"reset", [](LaboEssai& lab) { lab.reset(); }},
        {"set-up", [](LaboEssai& lab) { lab.gotoAndStop(2); }},
    };
    for (const auto& [nom, route] : routes) {
        SCOPED_TRACE(nom);
        Labo l;
        // This case starts from the index, so it is the entry into frame 2 that has to end the
        // drag and not a departure from the screen.
        if (std::string(nom) != "set-up") l.ouvrirTP();
        auto* barre = l.get("barreMenu");
        l.h.stage.pointerMove({400, 570});
        l.h.stage.pointerDown({400, 570});
        // The drag is started from code while the pointer is held down, on the navigation bar,
        // which is present on all three frames and so can still be read after any of the routes.
        barre->startDrag();
        route(l.labo());
        EXPECT_FALSE(barre->isDragged());
        l.h.stage.pointerMove({400, 300});
        // A drag still running would have carried the bar up with the pointer; it stays at its
        // placement's 550.
        EXPECT_DOUBLE_EQ(barre->y(), 550);
    }
}

// Goes through the narrow interface instead of the lab's own methods. Detaching the update must do
// the whole exit, not just drop the handler: the raised object goes and no screen is current.
TEST(Shell, AWidgetCanTakeTheScreensRoadOut)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    l.tick();
    kit::HoteMiseAJour& hote = lab;
    hote.detacherMiseAJour("actualiserImg2");
    EXPECT_FALSE(lab.hasAny(rt::Ev::Refresh));
    EXPECT_FALSE(l.get("pion"));
    EXPECT_EQ(lab.ecranCourant(), nullptr);
}

// The set-up count goes from 1 to 2, and the refresh handler must still be there, or the screen
// would stop noting answers after a reset.
TEST(Shell, ResetRunsTheSetUpAgainAndKeepsTheUpdate)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    lab.etape = 3;
    lab.reset();
    EXPECT_EQ(lab.miseEnPlace, 2);
    EXPECT_TRUE(lab.hasAny(rt::Ev::Refresh));
    EXPECT_FALSE(lab.ctrlValid);
}

// The table's place wins over the set-up's; the place the pupil moved the keypad to wins over
// the table's, through a reset and on the next visit, and only on that screen.
TEST(Shell, KeypadOpensAtTheTablesPlaceThenWhereThePupilLeftIt)
{
    Labo l;
    auto& lab = l.labo();
    // Filled before the screen is opened, so that the first entry already finds the place for
    // screen 2.
    lab.placerClaviers({{.ecran = 2, .x = 300, .y = 200, .echelle = 0.9}});
    l.ouvrirTP();
    auto* k = l.get<kit::ClavierNumVirtuel>("clavier");
    EXPECT_EQ(k->x(), 300);
    EXPECT_EQ(k->y(), 200);
    EXPECT_DOUBLE_EQ(k->scaleX(), 0.9);
    l.focus("r1");
    l.cliquer("clavier.toucheOpen");
    // The grip's centre is taken before the press so that the move is relative to it: 100 left and
    // 50 down bring the keypad from 300, 200 to 200, 250, whatever its scale.
    rt::Point prise = l.centre("clavier.poignee");
    l.presser("clavier.poignee");
    l.h.stage.pointerMove({prise.x - 100, prise.y + 50});
    l.relacher();
    EXPECT_EQ(k->x(), 200);
    EXPECT_EQ(k->y(), 250);
    lab.reset();
    EXPECT_EQ(k->x(), 200);
    lab.allerIndex();
    EXPECT_DOUBLE_EQ(k->scaleX(), 1);  // the index shows it at its size, at the index's place
    EXPECT_EQ(k->y(), 370);
    l.cliquer("bt_TP1");
    EXPECT_EQ(k->x(), 200);
    EXPECT_EQ(k->y(), 250);
}

// A field whose right value may be negative takes "-" from the keyboard, and its keypad shows
// the sign key; a field without sign hides it again.
TEST(Shell, SignedFieldsTakeTheirSign)
{
    Labo l;
    l.ouvrirTP();
    auto* k = l.get<kit::ClavierNumVirtuel>("clavier");
    l.focus("r2");
    // The field's filter lists digits alone; the minus passes because the field is declared
    // signed, and the letter is dropped.
    l.h.stage.typeText("-4a");
    EXPECT_EQ(l.texte("r2").text(), "-4");
    l.cliquer("clavier.toucheOpen");
    ASSERT_TRUE(l.get("clavier.toucheMoins")->visible());
    l.taperClavier("5");
    // The sign key is pressed after the 5 and still puts the minus in front, giving "-5".
    l.cliquer("clavier.toucheMoins");
    l.tick();
    EXPECT_EQ(l.texte("r2").text(), "-5");
    l.focus("r1");
    EXPECT_FALSE(l.get("clavier.toucheMoins")->visible());
    EXPECT_EQ(k->nTotal, "");
}

// Moving on without leaving the screen must undo the verification: answers are live again and the
// mark is hidden. No maximum is given, so TP 2 takes 20 from the settings. Two ticks are needed,
// one to turn the mark and one to read its 5 points.
TEST(Shell, AScreenCanNoteTheNextTpInTurn)
{
    Labo l;
    l.ouvrirTP();
    auto& lab = l.labo();
    l.cliquer("barreMenu.btVerif");
    EXPECT_TRUE(lab.ctrlValid);
    lab.changerNotation({.tp = 2, .items = {{"m2", [] { return true; }, 5}}});
    EXPECT_EQ(lab.numeroDuTP, 2);
    EXPECT_EQ(lab.maxTP[2], 20u);
    EXPECT_FALSE(lab.ctrlValid);
    EXPECT_FALSE(l.get("m2")->visible());
    l.tick(2);
    EXPECT_EQ(lab.notTP[2], 5u);
    EXPECT_EQ(lab.notTP[1], 0u);
}

TEST(Shell, FinalNoteRowsAddUpToTheTotalAndTheScoreBar)
{
    // TP 1 summed at 12 of 12, then answered again to 1 and left by "Terminer" before
    // "Vérifier": a lab whose "Terminer" sums counts the 1, the others keep the summed 12, and
    // the row, the total, the mark and the score bar say the same.
    struct Cas {
        bool bilanRecalcule;
        const char *ligne1, *total, *final;
        int rond;
    };
    // The mark follows from the total by rounding half up: 12 of 32 is 7.5 out of 20 and shows 8,
    // while 1 of 32 is 0.625 and shows 1.
    const Cas cas[] = {{false, "12 / 12", "12 / 32", "8 / 20", 12}, {true, "1 / 12", "1 / 32", "1 / 20", 1}};
    for (const auto& c : cas) {
        auto p = parametres({12, 20}, 32);
        p.bilanRecalcule = c.bilanRecalcule;
        Labo l(p);
        l.ouvrirTP();
        auto& lab = l.labo();
        lab.notTP[1] = 12;
        // Sums the planted 12 into the running total, as an earlier verification would have done.
        lab.actualiserNotation();
        l.texte("r1").setText("1.8");
        // Two ticks let the live note replace the 12 with 1, while the sum still holds 12; that
        // gap is what the two cases settle differently.
        l.tick(2);
        ASSERT_EQ(lab.notTP[1], 1u);
        l.cliquer("barreMenu.btFin");
        EXPECT_EQ(l.texte("notAffiche1").text(), c.ligne1) << c.bilanRecalcule;
        EXPECT_EQ(l.texte("notAffiche2").text(), "0 / 20");
        EXPECT_EQ(l.texte("afficheTotal").text(), c.total) << c.bilanRecalcule;
        EXPECT_EQ(l.texte("afficheFinal").text(), c.final) << c.bilanRecalcule;
        EXPECT_EQ(l.get<rt::Clip>("barreScore.rond")->currentFrame(), c.rond) << c.bilanRecalcule;
        // The bar counts only the TP already summed, so it has 12 dots at stake where the final
        // total is out of 32.
        EXPECT_EQ(l.get<rt::Clip>("barreScore.carre")->currentFrame(), 12);
        EXPECT_TRUE(l.get("barreMenu.btIndex")->visible());
        EXPECT_FALSE(l.get("barreMenu.btFin")->visible());
    }
}

}  // namespace
