/*
 * Builds and runs the six exercise screens, each a sequence of four steps: tick boxes, place
 * models, type formulas, balance the equation. On each refresh actualiserTP shows the panel of the
 * current step, updates texts and buttons, and sets the marks from reponsesEtape, which compares
 * the panel with the answer key. Until ctrlValid is set, the marks stay hidden and the step's
 * score follows them; afterwards they are shown and that score is left as it was. marquesEtape and
 * reponsesEtape must list their entries in the same order, since they are paired by index.
 */
#include <algorithm>

#include "cles.h"
#include "drag_molecules.h"
#include "equilibrage.h"
#include "kit/arreter_sur_image.h"
#include "kit/clavier_alpha.h"
#include "platform/core/text_field.h"
#include "tc406.h"

namespace tc406 {

namespace {
// Three empty lines under the explanation hold the 30-pixel equation picture.
const char* const kPlaceEquation = "\n\n\n\n";
// Vertical gap between the end of the text above and the equation picture.
constexpr double kMargeEquation = 8;

std::string nomChamp(const char* molecule, const char* texte) { return std::string("ecritMolec.") + molecule + "." + texte; }
}  // namespace

// Registers screen 10 + tp, so tp 1 to 6 take screens 11 to 16, the range that corriger accepts.
void TC406::definirTP(int tp)
{
    std::vector<kit::Champ> champs;
    auto ajouter = [&champs](const char* molecule, const char* texte, unsigned numero) {
        // Names starting with a, such as at1, are symbols and refuse digits; ind1 and ind2 take
        // digits only. Each kind gets its own keyboard.
        bool symbole = texte[0] == 'a';
        champs.push_back({.chemin = nomChamp(molecule, texte), .accepte = symbole ? "^0-9" : "0-9",
                          .clavier = symbole ? "clavierA" : "clavierN", .numero = numero});
    };
    ajouter("reac1", "ind1", 1);
    // Numbers 11 here and 15 for prod1.at1 are the ones actualiserTP compares with noClavier, so
    // they must change together.
    ajouter("reac1", "at1", 11);
    ajouter("reac2", "ind1", 3);
    ajouter("reac2", "at1", 13);
    ajouter("prod1", "ind1", 5);
    ajouter("prod1", "at1", 15);
    ajouter("prod1", "ind2", 6);
    ajouter("prod1", "at2", 16);
    definirEcran(10 + tp, {.boutons = {"btVerif", "btFin"},
                           .initialiser = [this, tp] { initialiserTP(tp); },
                           .actualiser = [this, tp] { actualiserTP(tp); },
                           .champs = std::move(champs)});
}

void TC406::initialiserTP(int n)
{
    etape = 1;
    numeroDuTP = n;
    // Each step is worth one point, so the maximum after step k is k.
    for (int s = 1; s <= 4; ++s) maxEtape[std::size_t(n)][std::size_t(s)] = 1;
    ctrlValid = false;
    child("affichage")->setMouseEnabled(false);
    preparerClaviers();
    ecrireNumeroTP(numeroDuTP);
    child("no_TP")->setVisible(true);
    masquerA("afficheNote_TP", 255, 155);
    masquerA("bulleExplic", 25, 50);
    kit::arreterSurImage(*this, "bulleExplic.equation", n, false);
    auto cases = child<rt::Clip>("aniReaPro");
    cases->setPosition(40, 180);
    // Frame 2 is the wrong-answer state that juste and marquer use, so the marks start as wrong.
    for (const char* m : {"aniReaPro.smiley1", "aniReaPro.smiley2"}) child<rt::Clip>(m)->gotoAndStop(2);
    // Frame 1 is an unticked box; reponsesEtape reads frame 2 as ticked.
    for (int i = 11; i <= 22; ++i) {
        child<rt::Clip>("aniReaPro.rea" + std::to_string(i))->gotoAndStop(1);
        child<rt::Clip>("aniReaPro.pro" + std::to_string(i))->gotoAndStop(1);
    }
    auto drag = child<rt::Clip>("dragMolec");
    drag->setPosition(10, 155);
    // The drag panel attaches its handlers on frame 1 only, so it must pass there first.
    // actualiserTP moves it to frame n at step 2.
    drag->gotoAndStop(1);
    auto formules = child<rt::Clip>("ecritMolec");
    formules->setPosition(10, 140);
    formules->gotoAndStop(n);
    auto equilibre = child<rt::Clip>("equilMolec");
    equilibre->setPosition(10, 150);
    equilibre->gotoAndStop(n);
    child<rt::Clip>("equilMolec.smiley")->gotoAndStop(1);
    auto tableau = child<rt::Clip>("tableau");
    tableau->setPosition(542, 155);
    tableau->gotoAndStop(n);
    tableau->setVisible(false);
    changerNotation(notationEtape(n, 1));
}

// Describes the scoring of step k, with a maximum of k because the points of the earlier steps are
// included. Each item asks reponsesEtape again when it is called, so it reflects the panel at that
// moment.
kit::Notation TC406::notationEtape(int n, int k)
{
    kit::Notation notation{.tp = n, .max = unsigned(k)};
    auto marques = marquesEtape(k);
    // The index is captured by value because each closure outlives its turn of the loop.
    for (std::size_t i = 0; i < marques.size(); ++i)
        notation.items.push_back({marques[i], [this, n, k, i]() -> bool { return reponsesEtape(n, k)[i]; }});
    // The step earns its point when every mark is right; the TP's note adds the steps before it.
    notation.regle = [this, n, k, total = unsigned(marques.size())](unsigned justes) {
        auto tp = std::size_t(n);
        // All or nothing: at step 3, two right marks out of three give 0. With step 1 won, step 2
        // lost and all three marks right, the note is 1 + 0 + 1 = 2.
        notEtape[tp][std::size_t(k)] = justes == total ? 1 : 0;
        unsigned note = 0;
        for (int s = 1; s <= k; ++s) note += unsigned(notEtape[tp][std::size_t(s)]);
        return note;
    };
    return notation;
}

void TC406::montrerPanneau(const char* panneau)
{
    // The comparison goes through std::string because comparing two char pointers would compare
    // addresses, not text.
    for (const char* p : {"aniReaPro", "dragMolec", "ecritMolec", "equilMolec"})
        child(p)->setVisible(std::string(p) == panneau);
}

// A mark stores its result as a frame, 1 for right and 2 for wrong, even while hidden. marquer
// writes it with the same convention.
bool TC406::juste(const std::string& marque) const { return child<rt::Clip>(marque)->currentFrame() == 1; }

void TC406::marquer(const std::string& marque, bool bon) { child<rt::Clip>(marque)->gotoAndStop(bon ? 1 : 2); }

// One mark per answer of the step, in the order reponsesEtape returns them. A mark added here
// needs an answer at the same index there, because notationEtape indexes that vector without a
// bounds check.
std::vector<std::string> TC406::marquesEtape(int etapeTP) const
{
    switch (etapeTP) {
        case 1:
            return {"aniReaPro.smiley1", "aniReaPro.smiley2"};
        case 2:
            return {"dragMolec.smiley1", "dragMolec.smiley2"};
        case 3:
            return {"ecritMolec.reac1.smiley", "ecritMolec.reac2.smiley", "ecritMolec.prod1.smiley"};
        default:
            return {"equilMolec.smiley"};
    }
}

// Refreshes the whole screen for the current step. The scoring part reads the marks as they were
// last set, and the new answers are written to the marks near the end, so a change in the panel
// reaches the stored score on the following pass.
void TC406::actualiserTP(int n)
{
    const CleTP& cle = cleTP(n);
    auto tp = std::size_t(n);
    // These are the totals stored before this pass recomputes them.
    notAffiche = notTP[tp];
    maxAffiche = maxTP[tp];
    child<rt::TextField>("afficheNote_TP.etiquetteNote")->setText(std::to_string(notAffiche));
    child<rt::TextField>("afficheNote_TP.etiquetteMax")->setText(std::to_string(maxAffiche));

    // Letters add up only where iron is written.
    bool fer = (n == 5 || n == 6) && (noClavier == 11 || noClavier == 15);
    child<kit::ClavierAlphaVirtuel>("clavierA")->uneLettre = !fer;

    // A step outside 1 to 4 is treated as step 1, which keeps the panel and score indexes in
    // range.
    int k = etape >= 1 && etape <= 4 ? etape : 1;
    static const char* const panneaux[] = {"", "aniReaPro", "dragMolec", "ecritMolec", "equilMolec"};
    montrerPanneau(panneaux[k]);
    if (k < 4) child("tableau")->setVisible(false);
    if (n == 3 && k == 1) child("toxique")->setVisible(true);
    if (n == 3 && k == 2) child("toxique")->setVisible(false);
    // Repeated on each refresh of step 2, since initialiserTP leaves this panel on frame 1.
    if (k == 2) child<rt::Clip>("dragMolec")->gotoAndStop(n);
    if (k == 4) preparerClaviers();

    auto marques = marquesEtape(k);
    auto bulle = child("bulleExplic");
    auto texteBulle = bulle->child<rt::TextField>("etiquette");
    auto equation = child<rt::Clip>("bulleExplic.equation");
    if (!ctrlValid) {
        for (const auto& m : marques) child(m)->setVisible(false);
        bouton("btVerif")->setVisible(true);
        bouton("btExplique")->setVisible(false);
        bouton("btSuite")->setVisible(false);
        if (k == 3) bouton("btCorrige")->setVisible(false);
        std::string etapeLigne = message("mess_Etap" + std::to_string(k));
        // TP 6 puts the step line on ligne2, the others on ligne3.
        if (n == 6)
            ecrireLignes("mess_Q16", "", "", "");
        else
            ecrireLignes("mess_Q1" + std::to_string(n), "", "", "");
        (n == 6 ? ligne2 : ligne3) = etapeLigne;
        if (k <= 2) {
            texteBulle->setText(message("mess_R" + std::to_string(n) + "1"));
            equation->setVisible(false);
        } else if (k == 3) {
            ecrireBulleEquation(message("mess_R3"), "", n);
        } else {
            // The same clip holds both sets of pictures: step 3 uses frames 1 to 6 and step 4 uses
            // 11 to 16, so TP 2 goes to frame 12.
            ecrireBulleEquation(message("mess_R4"), message("mess_R" + std::to_string(n) + "4"), 10 + n);
        }
        bool bon = true;
        for (const auto& m : marques) bon = bon && juste(m);
        // Stored per step rather than added to a total, so repeated refreshes cannot count a point
        // twice.
        notEtape[tp][std::size_t(k)] = bon ? 1 : 0;
        unsigned note = 0, max = 0;
        for (int s = 1; s <= k; ++s) {
            note += unsigned(notEtape[tp][std::size_t(s)]);
            max += unsigned(maxEtape[tp][std::size_t(s)]);
        }
        notTP[tp] = note;
        maxTP[tp] = max;
    } else {
        for (const auto& m : marques) child(m)->setVisible(true);
        bouton("btVerif")->setVisible(false);
        bouton("btSuite")->setVisible(true);
        // Step 2 offers the correction button where the other steps offer the explanation.
        bouton(k == 2 ? "btCorrige" : "btExplique")->setVisible(true);
        // Compares the stored score, not the live marks, so the message stays the same if the
        // panel is corrected after checking.
        bool bon = notEtape[tp][std::size_t(k)] == maxEtape[tp][std::size_t(k)];
        ligne1 = message(bon ? "message001" : "message003");
        ligne2 = k == 2 ? (bon ? "" : message("message004")) : message("message002");
        ligne3 = "";
        if (k == 4) {
            child("afficheNote_TP")->setVisible(true);
            // The atom table appears only while the explanation bubble is open.
            if (bulle->visible()) child("tableau")->setVisible(true);
        }
    }

    // Runs whether or not the step was checked, so the marks keep following the panel, for
    // instance after corriger moves the models. The second bound guards against lists of unequal
    // length.
    auto bons = reponsesEtape(n, k);
    for (std::size_t i = 0; i < marques.size() && i < bons.size(); ++i) marquer(marques[i], bons[i]);
    if (k == 4) {
        auto cellule = [this](const char* nom, int v) {
            child<rt::TextField>(std::string("tableau.") + nom)->setText(std::to_string(v));
        };
        // Atoms per molecule times the chosen coefficient: 2 atoms with coefficient 3 write 6.
        // Both product cells use coeffP1 because they count two elements of the same molecule.
        cellule("r1", cle.a * coefficient("coeffR1"));
        cellule("r2", cle.b * coefficient("coeffR2"));
        cellule("p1", cle.c * coefficient("coeffP1"));
        cellule("p2", cle.d * coefficient("coeffP1"));
    }
}

int TC406::coefficient(const char* nom) const { return child<CoeffMolec>(std::string("equilMolec.") + nom)->k; }

// Computes one answer per mark of step k by reading the panel's clips directly, without changing
// anything.
std::vector<bool> TC406::reponsesEtape(int n, int k) const
{
    const CleTP& cle = cleTP(n);
    switch (k) {
        case 1: {
            auto cochees = [this](const char* cote, const std::vector<std::string>& cle) {
                // All twelve boxes are compared, so an extra tick fails just as a missing one
                // does.
                for (int i = 11; i <= 22; ++i) {
                    std::string nom = cote + std::to_string(i);
                    bool attendu = std::find(cle.begin(), cle.end(), nom) != cle.end();
                    if ((child<rt::Clip>("aniReaPro." + nom)->currentFrame() == 2) != attendu) return false;
                }
                return true;
            };
            return {cochees("rea", {cle.reactifs[0], cle.reactifs[1]}), cochees("pro", {cle.produit})};
        }
        case 2: {
            // Overlapping the zone is enough; the model need not sit exactly on its origin.
            auto dans = [this](int zone, int modele) {
                auto z = child("dragMolec.zone" + std::to_string(zone));
                auto m = child("dragMolec.mol" + std::to_string(modele));
                return z && m && z->hitTestObject(*m);
            };
            return {dans(1, cle.modeles[0]) && dans(2, cle.modeles[1]), dans(3, cle.modeles[2])};
        }
        case 3: {
            auto egal = [this](const char* molecule, const char* texte, const char* attendu) {
                return child<rt::TextField>(nomChamp(molecule, texte))->text() == attendu;
            };
            // The first mark needs both reagent models, each in its own zone; swapping them fails
            // unless they also overlap the right zones.
            return {egal("reac1", "at1", cle.reac1[0]) && egal("reac1", "ind1", cle.reac1[1]),
                    egal("reac2", "at1", cle.reac2[0]) && egal("reac2", "ind1", cle.reac2[1]),
                    egal("prod1", "at1", cle.prod1[0]) && egal("prod1", "ind1", cle.prod1[1]) &&
                        egal("prod1", "at2", cle.prod1[2]) && egal("prod1", "ind2", cle.prod1[3])};
        }
        default:
            // The atom counts of the table, each side alike.
            return {cle.a * coefficient("coeffR1") == cle.c * coefficient("coeffP1") &&
                    cle.b * coefficient("coeffR2") == cle.d * coefficient("coeffP1")};
    }
}

// Puts the right models on the three zones, at step 2 of a TP screen only. The frame test also
// keeps frame - 10 within the 1 to 6 that cleTP accepts.
void TC406::corriger()
{
    int frame = currentFrame();
    if (etape != 2 || frame < 11 || frame > 16) return;
    const CleTP& cle = cleTP(frame - 10);
    auto panneau = child<DragMolecules>("dragMolec");
    // Every model goes home first, so that wrong ones do not stay on the zones under the right
    // ones.
    panneau->rentrerTous();
    for (int z = 1; z <= 3; ++z) {
        auto zone = child("dragMolec.zone" + std::to_string(z));
        child("dragMolec.mol" + std::to_string(cle.modeles[std::size_t(z - 1)]))->setPosition(zone->x(), zone->y());
    }
}

// The bubble's equation picture stands under `avant`, in empty lines kept for it, above `apres`.
void TC406::ecrireBulleEquation(const std::string& avant, const std::string& apres, int frame)
{
    auto bulle = child("bulleExplic");
    auto texte = bulle->child<rt::TextField>("etiquette");
    texte->setText(avant);
    // Measured with avant alone, before the blank lines and apres make the text taller. The bounds
    // are taken relative to the bubble because the picture is positioned there as its child.
    auto cadre = texte->bounds(bulle.get());
    texte->setText(avant + kPlaceEquation + apres);
    auto equation = bulle->child<rt::Clip>("equation");
    equation->gotoAndStop(frame);
    // With text ending at 60 the picture goes to 68; without bounds it goes to 8.
    equation->setY((cadre ? cadre->bottom() : 0) + kMargeEquation);
    equation->setVisible(true);
}

}  // namespace tc406
