/*
 * Runs the three measuring steps, 2, 3 and 6, in which a held piano key starts a recording and the
 * pupil turns its reading over 0,1 s into hertz. definirMesures registers the screens with their
 * answer keys. Step 2 has its own pair of methods, while 3 and 6 share a pair driven by a Releve
 * record. Each refresh polls the piano's held keys, starts the matching recording, remembers in
 * ctrl the keys that count, and moves to marking once "Vérifier" is visible.
 */
#include <array>
#include <string>

#include "acquisition.h"
#include "feuilles.h"
#include "kit/decimal.h"
#include "piano.h"
#include "platform/core/combo_box.h"
#include "tp310.h"

namespace tp310 {

namespace {

// What a held key records, by screen: 11 (step 2), 12 (step 3), 15 (step 6); "" records nothing.
struct Enregistrement {
    const char* touche;
    int courbe;
    int mini;
    // Indexed by colonne(). An entry may be empty but not null, since enregistrerTouche reads its
    // first character.
    std::array<const char*, 3> lectures;
};

// Ten times a reading is the answer in hertz: 29,4 motifs for not2 make the 294 expected in step
// 3. Readings and answer keys therefore have to change together. The first Do reads 26 in step 2
// and 26,2 later, so step 2 accepts a range.
const std::array<Enregistrement, 13> kEnregistrements = {{
    {"not1", 1, 1, {"26 motifs en 0,1 s", "26,2 motifs en 0,1 s", "26,2 motifs en 0,1 s"}},
    {"not2", 2, 1, {"", "29,4 motifs en 0,1 s", "29,4 motifs en 0,1 s"}},
    {"not3", 3, 1, {"", "33 motifs en 0,1 s", "33 motifs en 0,1 s"}},
    {"not4", 4, 1, {"", "35 motifs en 0,1 s", "35 motifs en 0,1 s"}},
    {"not5", 5, 1, {"", "39,2 motifs en 0,1 s", "39,2 motifs en 0,1 s"}},
    {"not6", 6, 1, {"", "44 motifs en 0,1 s", "44 motifs en 0,1 s"}},
    {"not7", 7, 1, {"", "49 motifs en 0,1 s", "49,3 motifs en 0,1 s"}},
    {"not8", 8, 2, {"52 motifs en 0,1 s", "52,3 motifs en 0,1 s", "52,3 motifs en 0,1 s"}},
    {"diz1", 11, 1, {"", "", "27,7 motifs en 0,1 s"}},
    {"diz2", 12, 1, {"", "", "31,1 motifs en 0,1 s"}},
    {"diz3", 13, 1, {"", "", "37 motifs en 0,1 s"}},
    {"diz4", 14, 1, {"", "", "41,5 motifs en 0,1 s"}},
    {"diz5", 15, 1, {"", "", "46,6 motifs en 0,1 s"}},
}};

// Every screen other than 11 and 12 falls into the third column, so a new measuring screen would
// need its own case here.
std::size_t colonne(int ecran) { return ecran == 11 ? 0 : ecran == 12 ? 1 : 2; }

std::string bloc(int k) { return "questionTP.reponse" + std::to_string(k); }

}  // namespace

// Steps 3 and 6 are twins: the keys that count, the texts, the answer key.
struct Releve {
    // Also selects the column of readings, as it is handed to enregistrerTouche.
    int frame;
    int tp;
    bool diezes;  // the black keys play and count; the white ones record without counting
    const char *premier, *second, *observer, *feuille, *fin;
    // Expected hertz in key order, one per answer block. The first belongs to not2 in step 3 and
    // to diz1 in step 6.
    std::vector<const char*> valeurs;
};

namespace {
const Releve kReleve3 = {12, 3, false, "mess_TP30", "mess_TP31", "mess_TP32", "mess_TP33", "mess_TP34",
                         {"294", "330", "350", "392", "440", "490"}};
const Releve kReleve6 = {15, 6, true, "mess_TP60", "mess_TP61", "mess_TP62", "mess_TP63", "mess_TP64",
                         {"277", "311", "370", "415", "466"}};
}  // namespace

rt::Ref<AcquisAudio> TP310::acquisition() const { return child<AcquisAudio>("ordi2.acquisition"); }

void TP310::enregistrerNote(int courbe, int mini, const std::string& lecture)
{
    acquisition()->enregistrer(courbe, mini, lecture);
}

void TP310::commencerAcquis()
{
    // Only stage 0 moves on, so a later click on the launch button cannot send the screen back
    // from the questions.
    if (etape == 0) etape = 1;
}

void TP310::enregistrerTouche(const std::string& touche, int ecran)
{
    // A key with an empty reading for this screen records nothing, such as not2 on screen 11 or
    // diz1 on screen 12. Key names are unique in the table, so a call starts at most one
    // recording.
    for (const auto& e : kEnregistrements)
        if (touche == e.touche && *e.lectures[colonne(ecran)]) enregistrerNote(e.courbe, e.mini, e.lectures[colonne(ecran)]);
}

namespace {
// The number and the unit have to be right together: 262 with "s" selected is refused.
bool reponseHz(const TP310& lab, int k, const kit::Intervalle& juste)
{
    return kit::dansIntervalle(lab.champ(bloc(k) + ".valeur")->text(), juste)
           && lab.child<rt::ComboBox>(bloc(k) + ".cb")->selectedIndex() == FeuilleFrequences::kHz;
}
}  // namespace

void TP310::definirMesures()
{
    using kit::Decimal;
    using kit::Intervalle;
    auto e2 = ecranDe({"btFin"}, &TP310::initialiserImg11, &TP310::actualiserImg11, kit::MiseEnLignes::Aucune);
    // Questions 3 and 4 are answered with the lists cb3 and cb4, hence the gap in the block
    // numbers.
    for (unsigned k : {1u, 2u, 5u, 6u}) {
        e2.champs.push_back({bloc(int(k)) + ".valeur", "0-9", "clavier", k});
        e2.listes.push_back(bloc(int(k)) + ".cb");
    }
    e2.listes.insert(e2.listes.end(), {"questionTP.cb3", "questionTP.cb4"});
    e2.notation.tp = 2;
    // The lambda keeps the two pointers, not the text, so the bounds have to be string literals.
    auto hz = [this](int k, const char* bas, const char* haut) {
        return [this, k, bas, haut] { return reponseHz(*this, k, Intervalle::ferme(Decimal::of(bas), Decimal::of(haut))); };
    };
    auto choix = [this](const char* cb, int juste) {
        return [this, cb, juste] { return child<rt::ComboBox>(cb)->selectedIndex() == juste; };
    };
    // The ranges follow from the first Do, 260 to 262: one octave up doubles it to 520 and 524,
    // one octave down halves it to 130 and 131, and two octaves up give 1040 and 1048.
    e2.notation.items = {{"questionTP.smiley1", hz(1, "260", "262")},
                         {"questionTP.smiley2", hz(2, "520", "524")},
                         {"questionTP.smiley3", choix("questionTP.cb3", FeuilleFrequences::kMultipliee)},
                         {"questionTP.smiley4", choix("questionTP.cb4", FeuilleFrequences::kDivisee)},
                         {"questionTP.smiley5", hz(5, "130", "131")},
                         {"questionTP.smiley6", hz(6, "1040", "1048")}};
    definirEcran(11, e2);

    // The lambdas keep the pointer r, which stays valid because both records have static storage.
    for (const Releve* r : {&kReleve3, &kReleve6}) {
        kit::Ecran e;
        e.boutons = {"btFin", "btQuestions"};
        e.initialiser = [this, r] { initialiserReleve(*r); };
        e.actualiser = [this, r] { actualiserReleve(*r); };
        e.mise = kit::MiseEnLignes::Aucune;
        e.notation.tp = r->tp;
        for (std::size_t i = 0; i < r->valeurs.size(); ++i) {
            const int k = int(i) + 1;
            e.champs.push_back({bloc(k) + ".valeur", "0-9"});
            e.listes.push_back(bloc(k) + ".cb");
            // With both bounds equal, the closed interval accepts a single value, such as 294.
            const auto juste = Intervalle::ferme(Decimal::of(r->valeurs[i]), Decimal::of(r->valeurs[i]));
            e.notation.items.push_back(
                {"questionTP.smiley" + std::to_string(k), [this, k, juste] { return reponseHz(*this, k, juste); }});
        }
        definirEcran(r->frame, e);
    }
}

void TP310::preparerPiano2(bool diezes)
{
    auto p = piano("ordi2.pianoVirt2");
    p->montrerMarque("not0", false);
    // Black keys 1 to 5 show their markers in step 6 only; 0 and 6 stay hidden in all three steps.
    for (int k = 0; k <= 6; ++k) p->montrerMarque("diz" + std::to_string(k), diezes && k >= 1 && k <= 5);
    acquisition()->preparer();
    acquisition()->child("accueil.btLancer")->on(rt::Ev::Click, this, &TP310::commencerAcquis);
    child("questionTP")->setVisible(false);
}

// White keys that take the pointer and show their marker, or neither; none held.
void TP310::reglerBlanches(int premiere, int derniere, bool actives)
{
    auto p = piano("ordi2.pianoVirt2");
    for (int k = premiere; k <= derniere; ++k) {
        const std::string touche = "not" + std::to_string(k);
        p->prendrePointeur(touche, actives);
        p->montrerMarque(touche, actives);
        p->ctrlNot[std::size_t(k)] = false;
    }
}

void TP310::initialiserImg11()
{
    preparerEtape(2);
    // Step 2 looks at no other entries of ctrl than those of the two Do keys.
    ctrl[1] = ctrl[8] = false;
    child("questionTP")->setPosition(8, 90);
    preparerPiano2(false);
    reglerBlanches(2, 7, false);
}

void TP310::actualiserImg11()
{
    ecrireLignesEspacees();
    auto p = piano("ordi2.pianoVirt2");
    p->retirerDiez();
    auto acq = acquisition();
    // Until the acquisition has been launched, held keys leave no trace.
    if (etape > 0) {
        for (std::size_t k : {1u, 8u}) {
            if (!p->ctrlNot[k]) continue;
            // ctrlNot tells that the key is down now; ctrl keeps the fact after its release, so
            // the two Do can be recorded one after the other.
            ctrl[k] = true;
            enregistrerTouche("not" + std::to_string(k), 11);
        }
        if (acq->enregistrementComplet()) acq->child<rt::Clip>("graphique.courbe.masque")->stop();
    }
    if (etape == 0) ecrireLignes("mess_TP20", "mess_TP21", "", "mess_TP22");
    if (etape == 1) {
        ligne1.clear();
        ligne2.clear();
        ligne3.clear();
        if (!ctrl[1] && !ctrl[8]) ligne4 = message("mess_TP23");
        acq->child("accueil")->setVisible(false);
        bouton("btQuestions")->setVisible(true);
        if (acq->enregistrementComplet()) {
            ecrireLignes("mess_TP24", "mess_TP25", "", "");
            // Replaces the texts written just above once the measure is displayed. With one Do
            // recorded the last line is mess_TP27, with both it is mess_TP28.
            if (acq->mesureAffichee())
                ecrireLignes("", "mess_TP26", "", ctrl[1] && ctrl[8] ? "mess_TP28" : "mess_TP27");
        }
        // Tested after btQuestions is shown, so that noterQuestions can hide it again in the same
        // pass.
        if (bouton("btVerif")->visible()) etape = 2;
    }
    if (etape == 2) noterQuestions();
}

void TP310::initialiserReleve(const Releve& r)
{
    preparerEtape(r.tp);
    // Entry k stands for a white key in step 3 and a black one in step 6, so marks from the other
    // step must not survive.
    for (std::size_t k = 1; k <= 8; ++k) ctrl[k] = false;
    ligne5.clear();
    child("questionTP")->setPosition(8, 110);
    preparerPiano2(r.diezes);
    reglerBlanches(1, 8, true);
}

void TP310::actualiserReleve(const Releve& r)
{
    ecrireLignesEspacees(true);
    auto p = piano("ordi2.pianoVirt2");
    if (!r.diezes) p->retirerDiez();
    for (std::size_t k = 1; k <= 8; ++k) {
        if (!p->ctrlNot[k]) continue;
        enregistrerTouche("not" + std::to_string(k), r.frame);
        // The two Do, keys 1 and 8, can be recorded again but have no answer block in step 3, so
        // they don't count.
        if (!r.diezes && k >= 2 && k <= 7) ctrl[k] = true;
    }
    if (r.diezes)
        for (std::size_t k = 1; k <= 5; ++k) {
            if (!p->ctrlDies[k]) continue;
            enregistrerTouche("diz" + std::to_string(k), r.frame);
            ctrl[k] = true;
        }
    auto acq = acquisition();
    acq->child("accueil")->setVisible(false);
    ligne1 = message(r.premier);
    ligne2 = message(r.second);
    ligne3.clear();
    ligne4.clear();
    ligne5.clear();
    if (acq->enregistrementComplet()) {
        acq->child<rt::Clip>("graphique.courbe.masque")->stop();
        // The range matches the answer blocks: six keys, 2 to 7, in step 3 and five, 1 to 5, in
        // step 6.
        const std::size_t premier = r.diezes ? 1 : 2, dernier = r.diezes ? 5 : 7;
        bool tous = true, aucun = true;
        for (std::size_t k = premier; k <= dernier; ++k) {
            tous = tous && ctrl[k];
            aucun = aucun && !ctrl[k];
        }
        if (tous) {
            ligne4 = message(r.fin);
        } else if (!aucun) {
            ligne3 = message(r.observer);
            ligne4 = message(r.feuille);
            ligne5 = message("mess_TP05");
        }
    }
    if (bouton("btVerif")->visible()) etape = 1;
    if (etape == 1) noterQuestions();
}

}  // namespace tp310
