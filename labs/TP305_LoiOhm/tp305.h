#pragma once

#include <string>
#include <vector>

#include "instruments.h"
#include "kit/activite_tp.h"
#include "kit/animation_symboles.h"
#include "kit/decimal.h"

namespace tp305 {

// A meter's setting on a TP bench: selector position and display text.
struct Reglage {
    int position = 7;
    std::string lecture;
};

// One of TP steps 3 to 8: the circuit, the question and its answer key.
struct Calcul {
    int tp = 3;
    int generateur = 1;
    Reglage voltmetre, amperemetre, ohmmetre;
    int resistances = 1;       // frame of `resistG` and `resistD`
    const char* demande = "";  // the hidden meter: multimetreG, multimetreM or multimetreD
    const char* titre = nullptr;  // nullptr: the sheet keeps its artwork's title, label and value
    const char* question = nullptr;
    kit::ValeurUnite juste;       // 3 points
    kit::ValeurUnite approchee;   // 1 point: the same quantity in the other unit
    bool approcheeMarqueeJuste = false;
};

// The Ohm's law lab's main clip: Méthode screens on the instruments, the multimeter's
// settings and the formula triangle; eight TP steps marked out of 23.
class TP305 : public kit::ActiviteTP, public kit::MethodeSymboles<TP305> {
public:
    TP305();

    bool ctrlCorrige = false;
    std::string valeurMaxi = "1______";
    std::string int1, int2, int3, ten1, ten2, ten3, res1, res2, res3;
    double valeurReponse = 0;

protected:
    void initialiserConstantes() override;
    void initialiserBilan() override;

private:
    Multimetre meter(const std::string& chemin, std::source_location where = std::source_location::current()) const
    {
        return {child<rt::Clip>(chemin, where)};
    }
    void preparerMethode();
    void preparerTP(double xNote, double yNote, double xBulle, double yBulle, double xClavier, double yClavier);
    // The common per-tick marking of a TP step, then its lines once verified.
    void noterEtape();

    // Méthode screens.
    void definirMethodes();
    // Méthode 1 (frame 2): how to measure an electrical quantity, the three meters' symbols
    void initialiserImg2();
    void actualiserImg2();
    // Méthode 2: how to set a multimeter
    void initialiserImg3();
    void actualiserImg3();
    void reglerMultimetres();
    void montrerSmiley();
    // Méthode 3: how to apply Ohm's law, the formula triangle
    void initialiserImg4();
    void actualiserImg4();

    // TP screens.
    void definirTP1();
    // TP 1 (frame 10): the three meters placed in the circuit
    void initialiserImg10();
    void actualiserImg10();
    void definirTP2();
    // TP 2: the three meters' readings check Ohm's law
    void initialiserImg11();
    void actualiserImg11();
    // TP 3 to TP 8 (frames 12 to 17): one meter hidden, its reading computed
    void definirCalcul(int frame, Calcul c);
    void initialiserCalcul(const Calcul& c);
    void actualiserCalcul(const Calcul& c);
    bool reponseTient(const kit::ValeurUnite& v) const;
    void montrerCircuit(int generateur, const Reglage& g, const Reglage& m, const Reglage& d);
};

}  // namespace tp305
