#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "kit/avertissement.h"
#include "kit/clavier_base.h"
#include "kit/ecran.h"
#include "kit/lab_params.h"
#include "platform/core/clip.h"
#include "platform/core/text_field.h"

namespace kit {

// The step read-out `etiquetEtape`: the step, and on a TP screen a tick once its answers were checked.
std::string lectureEtape(int etape, std::optional<bool> verifie = std::nullopt);

// The mark out of 20 of `note` points out of `total`, halves upward, in integers; 0 when total is 0.
unsigned noteSur20(unsigned note, unsigned total);

// The lab shell `activiteTP`: the base of every lab's main clip. It builds the index
// (frame 1) and the final-note screen (label "bilan") from the lab's LabParams, runs each
// screen's cycle (entry, per-tick update, roads out with clean-up), the live marking and
// its freezing by "Vérifier", the score record and the keypad hook-up.
//
// A lab derives, passes its record and its message table, and describes its screens:
//
//   TP403::TP403() : ActiviteTP(kit::labParams("TP403"), messagesTP403())
//   {
//       definirEcran(11, {.boutons = {"btFin"},
//                         .initialiser = [this] { initialiserImg11(); },
//                         .actualiser = [this] { actualiserImg11(); },
//                         .champs = {{"aniQuest1.reponse1.valeur"}},
//                         .notation = {.tp = 2, .items = {{"aniQuest1.smiley1", [this] {
//                             return kit::egal(champ("aniQuest1.reponse1.valeur")->text(), kit::Decimal::of("5.81"));
//                         }}}}});
//   }
//   void TP403::actualiserImg11() { ... if (etape == 4) noterEnDirect(); }
//
// Handlers a lab does differently are virtual (montrerQuestions, reset, poursuivre, ...);
// its own commands for the bar ("corriger") are registered with commande().
class ActiviteTP : public rt::Clip, public HoteMiseAJour {
public:
    using Messages = std::vector<std::pair<std::string, std::string>>;

    ActiviteTP(const LabParams& params, Messages messages);
    ~ActiviteTP() override;

    const LabParams& params() const { return params_; }

    // Declares the screen shown on `frame`; its frame script runs the cycle.
    void definirEcran(int frame, Ecran e);
    // A screen whose set-up and update are members of the lab; the rest is filled in after.
    template <class Lab>
    Ecran ecranDe(std::vector<std::string> boutons, void (Lab::*initialiser)(), void (Lab::*actualiser)(),
                  MiseEnLignes mise = MiseEnLignes::LigneVide)
    {
        auto* lab = static_cast<Lab*>(this);
        return {.boutons = std::move(boutons),
                .initialiser = [lab, initialiser] { (lab->*initialiser)(); },
                .actualiser = [lab, actualiser] { (lab->*actualiser)(); },
                .mise = mise};
    }
    // A Méthode screen: the bar offers only "Revenir à l'index"; set-up and update are the lab's.
    template <class Lab>
    void definirMethode(int frame, void (Lab::*initialiser)(), void (Lab::*actualiser)(), MiseEnLignes mise)
    {
        definirEcran(frame, ecranDe({"btIndex"}, initialiser, actualiser, mise));
    }
    // The frames that show a screen: the index, each declared screen, the final note.
    std::set<int> ecrans() const;
    // Lab-specific bar commands, by the name the wiring tables use.
    void commande(const std::string& action, std::function<void()> fn);
    // The lab's table of keypad places, applied after each screen's set-up.
    void placerClaviers(std::vector<PlaceClavier> places);

    // --- members (exposed by name to widgets and scenarios)
    int etape = 0;
    std::string ligne1, ligne2, ligne3, ligne4, ligne5;
    int noBt = 0;
    int nombreOccurences = 0;
    int numeroDuTP = 0;
    int nombreDeTP = 0;
    std::array<unsigned, 11> notTP{};  // notTP[1] .. notTP[10]
    std::array<unsigned, 11> maxTP{};
    unsigned noteTot = 0, maxTot = 0;
    unsigned notAffiche = 0, maxAffiche = 0;
    bool ctrlValid = false;
    std::array<bool, 11> ctrl{};  // ctrl[1] .. ctrl[10]: ctrl1 .. ctrl10
    unsigned noClavier = 0;

    // A message of the lab's table, "" when unknown.
    const std::string& message(const std::string& nom) const;
    // ligne1 to ligne4 (and ligne5) become these messages, by name; "" empties a line.
    void ecrireLignes(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4);
    void ecrireLignes(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
                      const std::string& l5);
    // A question step's lines, after its live marking: these until "Vérifier", then lines 3 and 4
    // emptied (line 2 carries the verdict).
    void ecrireLignesAvantVerification(const std::string& l1, const std::string& l2, const std::string& l3,
                                       const std::string& l4);
    // mess_R<tp>0 .. mess_R<tp>9 that exist, joined by line breaks.
    std::string explications(int tp) const;

    // --- index handlers
    void afficherConsignes(rt::Event& e);
    void afficherConsigne0();
    virtual void allerMethode(rt::Event& e);
    virtual void allerTP(rt::Event& e);

    // --- roads out of a screen
    virtual void poursuivre();
    virtual void allerIndex();
    virtual void allerBilan();
    // A lab's own road: stop the screen, clean up, show `frame`.
    void allerA(int frame, Route r = Route::Autre);
    // Stops the shown screen's update and keypad copy, runs its clean-up, empties the lines.
    void quitterEcran(Route r);
    // A widget's road out (the warning panel): the shown screen's update is the one running.
    void detacherMiseAJour(const std::string& nom) override;

    // --- bar commands
    virtual void validerReponse();
    virtual void actualiserNotation();
    virtual void montrerQuestions();
    virtual void reset();
    void expliquer();
    void expliquerRien();
    // Shows these buttons of the bar and hides the others of its variant.
    void montrerBoutons(const std::vector<std::string>& montres);
    // Attaches commands to the bar's buttons; attaching one again changes nothing.
    void cabler(const std::vector<Commande>& cablage);

    // --- live marking: called by a TP screen's step machine at each tick of its question step,
    // after it set its lines: unverified, it blanks them all but the prompt's line.
    void noterEnDirect();
    // A screen that notes several TPs or steps in turn (TC311's screen 11, TC406's steps)
    // puts the next one's marking in place: numeroDuTP, its maximum, unverified, marks hidden.
    void changerNotation(Notation n);

    // --- a screen's start
    // `affichage` ignores the pointer; the keypad is hidden, closed, until a field asks for it.
    void preparerTexteEtClavier();
    // The TP number `no_TP` reads n of nombreDeTP.
    void ecrireNumeroTP(int n);
    // The object `chemin` hidden at its place on this screen (the note panel, the bubble).
    void masquerA(const std::string& chemin, double x, double y);

    // --- answer fields and keypads
    // Each set-up, reset and new step starts with no field focused, so a tap focuses anew.
    void retirerFocus();
    void ecrireClavier(unsigned numero);
    void ecrireValeur();
    // What the physical keyboard typed into the field the open keypad serves becomes its buffer.
    void adopterSaisie(unsigned numero);
    void activerVirgule();
    void bloquerClavierSysteme();
    void preventSoftKeyboard(rt::Event& e);

    // --- stacking: gererPlans puts the first name at nombreOccurences - 1, the next below...
    void gererPlans(const std::vector<std::string>& ordre);
    void mettreDessus(const std::string& nom);  // to nombreOccurences - 1 (a dragged object)
    void retirerPlans();                        // removes every object raised on the screens
    void retirer(const std::vector<std::string>& noms);
    const std::set<std::string>& plans() const { return plans_; }

    // --- lookups
    rt::Ref<rt::DisplayObject> bouton(const std::string& nom,  // barreMenu.<nom>
                                      std::source_location where = std::source_location::current()) const;
    rt::Ref<rt::TextField> champ(const std::string& chemin,
                                 std::source_location where = std::source_location::current()) const;
    rt::Ref<Clavier> clavier(const std::string& instance = "",  // "": the lab's first keypad
                             std::source_location where = std::source_location::current()) const;
    const Ecran* ecranCourant() const;

protected:
    virtual void initialiserConstantes() {}  // the index's lab-wide values
    virtual void initialiserIndex() {}       // after the index is built
    virtual void initialiserBilan() {}       // after the final note is written
    // The note of the sheet from a marking: sums points of right items, then the lab's rule.
    unsigned noteDe(const Notation& n, const std::vector<bool>& justes) const;

    std::string introduction() const;  // message10, message11, ... joined by line breaks
    std::string& ligne(int n);         // ligne1 .. ligne5

private:
    void exposer();
    void remplirMessages();
    void entrerIndex();
    void entrerEcran(int frame);
    void preparerEcran(const Ecran& e);
    void preparerNotation(const Notation& n);
    static unsigned numeroDe(const Ecran& e, std::size_t i);
    void brancherChamps(const Ecran& e);
    void actualiserEcran();
    void ecrireAffichage(const Ecran& e);
    void entrerBilan();
    void ecrireBilan();
    std::vector<bool> marquer(const Notation& n);  // sets every mark from its answer
    std::vector<bool> marquesPrecedentes(const Notation& n) const;
    void montrerMarques(const Notation& n, bool visible);
    void ecrirePanneau(const Notation& n);
    const Champ* champNumero(unsigned numero) const;
    const Champ* champServi() const;  // the field the keypad copy writes into
    void poserClaviers();             // the shown screen's keypads at their places
    void retenirPlaces();             // the places the pupil moved them to

    LabParams params_;
    std::map<std::string, std::string> messages_;
    Messages table_;
    std::map<int, Ecran> ecrans_;
    std::map<std::string, std::function<void()>> commandes_;
    std::set<std::string> plans_;
    // The notes noteTot was last summed from: the final note's rows show these, so that they
    // add up to the total beside them and to the score bar.
    std::array<unsigned, 11> notesComptees_{};
    std::vector<bool> precedent_;  // the marks of items without a mark clip, as last set
    int ecranFrame_ = 0;           // the screen whose update runs; 0 for none
    std::string lectureEcrite_;    // the step read-out as last written on this screen
    std::vector<PlaceClavier> placesClavier_;
    std::map<std::pair<int, std::string>, rt::Point> placesChoisies_;  // by screen and keypad
    std::vector<std::string> claviersEcartes_;                         // hidden while the bubble shows
};

}  // namespace kit
