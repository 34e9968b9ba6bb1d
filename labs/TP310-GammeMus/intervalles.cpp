/*
 * Runs the two exercises on intervals, step 4 on screen 13 and step 7 on screen 16, where the
 * pupil picks a ratio or a tone in rows of lists. definirTons registers the lists and their marks,
 * the initialising methods reset the shared panel tonDemiTon and choose its frame, and the refresh
 * methods write the texts and buttons. In step 4 the second row appears once the seven lists of
 * the first have been opened, which allerEtape1 records in ctrl and etape.
 */
#include <string>
#include <vector>

#include "platform/core/combo_box.h"
#include "tons.h"
#include "tp310.h"

namespace tp310 {

namespace {
constexpr int R6 = ExplicTon1::kFois106, R12 = ExplicTon1::kFois112;
constexpr int DT = ExplicTon1::kDemiTon, T = ExplicTon1::kTon;
// Do-Ré, Ré-Mi, Mi-Fa, Fa-Sol, Sol-La, La-Si, Si-Do: a black key between, one tone
const std::vector<int> kRapports = {R12, R12, R6, R12, R12, R12, R6};
// Runs parallel to kRapports, a tone wherever the ratio is R12. Five tones and two semitones make
// the twelve semitones of the octave.
const std::vector<int> kTons = {T, T, DT, T, T, T, DT};
const std::vector<int> kChromatique(12, ExplicTon2::kDemiTon);

std::string liste(const std::string& prefixe, int k) { return "tonDemiTon." + prefixe + std::to_string(k); }
}  // namespace

// Compares value i with list premier + i and gives up at the first mismatch. With prefix "cb1" and
// premier 1, the third value is checked against tonDemiTon.cb13.
bool TP310::listesJustes(const std::string& prefixe, int premier, const std::vector<int>& justes) const
{
    for (std::size_t i = 0; i < justes.size(); ++i)
        if (child<rt::ComboBox>(liste(prefixe, premier + int(i)))->selectedIndex() != justes[i]) return false;
    return true;
}

void TP310::definirTons()
{
    auto e4 = ecranDe({"btFin"}, &TP310::initialiserImg13, &TP310::actualiserImg13, kit::MiseEnLignes::Aucune);
    for (int k = 1; k <= ExplicTon1::kIntervalles; ++k) {
        e4.listes.push_back(liste("cb1", k));
        e4.listes.push_back(liste("cb2", k));
    }
    e4.notation.tp = 4;
    e4.notation.invite = "mess_TP01";
    e4.notation.ligneInvite = 3;
    // Each row has a single mark, so one wrong list is enough to lose it.
    e4.notation.items = {{"tonDemiTon.smiley1", [this] { return listesJustes("cb1", 1, kRapports); }, 2},
                         {"tonDemiTon.smiley2", [this] { return listesJustes("cb2", 1, kTons); }, 2}};
    definirEcran(13, e4);

    auto e7 = ecranDe({"btFin"}, &TP310::initialiserImg16, &TP310::actualiserImg16, kit::MiseEnLignes::Aucune);
    for (int k = ExplicTon2::kPremiere; k <= ExplicTon2::kDerniere; ++k) e7.listes.push_back(liste("cb", k));
    e7.notation.tp = 7;
    e7.notation.invite = "mess_TP70";
    // kChromatique has twelve values, so the lists compared run from kPremiere to kPremiere + 11.
    e7.notation.items = {
        {"tonDemiTon.smiley2", [this] { return listesJustes("cb", ExplicTon2::kPremiere, kChromatique); }, 2}};
    definirEcran(16, e7);
}

// --- step 4: ratios, then tones, between successive white keys ---------------------------------
void TP310::initialiserImg13()
{
    preparerEtape(4);
    // Other steps use ctrl for the keys played. Without this reset, leftovers could open the
    // second row too early.
    for (std::size_t k = 1; k <= 7; ++k) ctrl[k] = false;
    ecrireBulle(message("mess_R40") + "\n" + message("mess_R41") + "\n\n" + message("mess_R42") + "\n" +
                message("mess_R43") + "\n" + message("mess_R44"));
    auto panneau = child<rt::Clip>("tonDemiTon");
    cacherMarques(*panneau);
    for (int k = 1; k <= ExplicTon1::kIntervalles; ++k) {
        panneau->child("cb2" + std::to_string(k))->setVisible(false);
        panneau->child("flech2" + std::to_string(k))->setVisible(false);
        panneau->child("cb1" + std::to_string(k))->on(rt::Ev::Open, this, &TP310::allerEtape1);
    }
    panneau->gotoAndStop(1);
}

void TP310::allerEtape1(rt::Event& e)
{
    // The fourth character of the name is the list number: "cb13" gives 3.
    const std::string& nom = e.currentTarget ? e.currentTarget->name() : std::string();
    // Rejecting other characters keeps noBt between 1 and 7, the range of ctrl used here.
    if (nom.size() < 4 || nom[3] < '1' || nom[3] > '7') return;
    noBt = nom[3] - '0';
    ctrl[std::size_t(noBt)] = true;
    bool tous = true;
    for (std::size_t k = 1; k <= 7; ++k) tous = tous && ctrl[k];
    // Opening the lists is enough, whatever was chosen in them. The second row is shown by the
    // next run of actualiserImg13.
    if (tous) etape = 1;
}

void TP310::actualiserImg13()
{
    ecrireQuatreLignes();
    // Returning here keeps the second row and "Vérifier" out of reach until every first-row list
    // has been opened.
    if (etape == 0) {
        ecrireLignes("mess_TP40", "mess_TP41", "", "");
        return;
    }
    auto panneau = child("tonDemiTon");
    for (int k = 1; k <= ExplicTon1::kIntervalles; ++k) {
        panneau->child("cb2" + std::to_string(k))->setVisible(true);
        panneau->child("flech2" + std::to_string(k))->setVisible(true);
    }
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
    noterEnDirect();
    if (!ctrlValid) {
        ligne1 = message("mess_TP42");
        ligne2 = message("mess_TP43");
    } else {
        ligne3.clear();
        ligne4.clear();
    }
}

// --- step 7: the twelve semitones of the chromatic octave ---------------------------------------
void TP310::initialiserImg16()
{
    preparerEtape(7);
    auto panneau = child<rt::Clip>("tonDemiTon");
    cacherMarques(*panneau);
    panneau->gotoAndStop(2);
}

void TP310::actualiserImg16()
{
    ecrireQuatreLignes();
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btCorrige")->setVisible(false);
        bouton("btQuestions")->setVisible(false);
    }
    noterEnDirect();
    ecrireLignesAvantVerification("mess_TP70", "mess_TP71", "mess_TP72", "mess_TP73");
}

}  // namespace tp310
