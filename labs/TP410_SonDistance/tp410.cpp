/*
 * Sets up the lab's main clip and holds the helpers its screens share. The constructor is a table:
 * it ties frames 2 to 5 to the Méthode screens and describes each sounding as data, so that one
 * set of methods serves TP 5 to TP 8. The helpers prepare a screen, restart the timer, or check a
 * typed value together with its selected unit.
 */
#include "tp410.h"

#include "kit/chrono.h"
#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tp410 {

namespace {
// These must match the order in which `blocs` in questions.cpp fills the lists.
constexpr int kMs = 0, kS = 1, kMm = 2, kM = 3;  // the unit lists' entries
}

TP410::TP410() : ActiviteTP(kit::labParams("TP410"), messagesTP410())
{
    members().expose("T1", &T1);
    members().expose("T2", &T2);

    definirMethode(2, &TP410::initialiserMet1, &TP410::actualiserMet1, kit::MiseEnLignes::LigneVide);
    definirMethode(3, &TP410::initialiserMet2, &TP410::actualiserMet2, kit::MiseEnLignes::LigneVide);
    definirMethode(4, &TP410::initialiserMet3, &TP410::actualiserMet3, kit::MiseEnLignes::Suivies);
    definirMethode(5, &TP410::initialiserMet4, &TP410::actualiserMet4, kit::MiseEnLignes::LigneVide);

    definirImg10();
    definirImg11();
    definirImg12();
    definirImg13();
    using D = kit::Decimal;
    using I = kit::Intervalle;
    const std::vector<std::string> questions{"mess_Q51", "mess_Q52", "mess_Q53"};
    // Fields follow Sondage: step, frame, boat x, sheet frame, questions, then t, d and P. The
    // signal goes down and back, so P is half of d, as the 18 m and 9 m of TP 6 show.
    definirSondage({5, 14, 100, 2, questions, D::of("14.7"), I::semiOuvert(D::of("22"), D::of("23")),
                    I::ferme(D::of("11"), D::of("11.1"))});
    definirSondage({6, 15, 80, 2, questions, D::of("12"), I::ferme(D::of("18"), D::of("18")),
                    I::ferme(D::of("9"), D::of("9"))});
    definirSondage({7, 16, 160, 2, questions, D::of("13.8"), {D::of("20"), D::of("21"), false, true},
                    I::ferme(D::of("10.2"), D::of("10.4"))});
    // Sheet frame 3 has no block for d, so its interval stays empty. In P, 11.8 is excluded and 12
    // accepted.
    definirSondage({8, 17, 140, 3, {"mess_Q51", "mess_Q82", "mess_Q83"}, D::of("15.9"), {},
                    {D::of("11.8"), D::of("12"), false, true}});
    commande("resetTP", [this] { resetTP(); });
    placerClaviers(placesClavier());
}

void TP410::initialiserBilan()
{
    clavier()->setPosition(290, 65);
}

void TP410::montrerQuestions()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
}

void TP410::resetTP()
{
    retirerFocus();
    // Only the two ultrasound bench screens have something to set up again; elsewhere the command
    // just drops the focus.
    if (currentFrame() == 11) {
        initialiserImg11();
        child<kit::Chrono>("chrono")->chrono = 0;
    } else if (currentFrame() == 12) {
        initialiserImg12();
    }
}

// Every wait starts from zero: the set-up that opens it stops the timer and clears the count.
void TP410::attendre(unsigned secondes)
{
    auto c = child<kit::Chrono>("chrono");
    // Zero means reset only: the timer keeps its visibility and its previous limit.
    if (secondes > 0) {
        c->setVisible(false);
        c->chronoMax = secondes;
    }
    c->actionFin = false;
    // The timer may have no motor yet.
    if (c->moteur) c->moteur->stop();
    c->chrono = 0;
}

void TP410::preparerMethode()
{
    bouton("btIndex")->setVisible(true);
    preparerTexteEtClavier();
    clavier()->setPosition(290, 65);
}

void TP410::preparerTP()
{
    etape = 0;
    ctrlValid = false;
    preparerTexteEtClavier();
    // over the left of the bench, so that the graph stays readable while typing
    clavier()->setPosition(30, 100);
    child("afficheNote_TP")->setVisible(false);
}

std::string TP410::texte(const std::string& chemin) const { return child<rt::TextField>(chemin)->text(); }

int TP410::choix(const std::string& chemin) const { return child<rt::ComboBox>(chemin)->selectedIndex(); }

// Accepts the value in either unit by shifting the decimal point: 14.7 ms also passes as 0.0147 s.
bool TP410::valeurEgale(const std::string& bloc, const kit::Decimal& ms) const
{
    return kit::egalAvecUnite(texte(bloc + ".valeur"), choix(bloc + ".cb"), {{kMs, ms}, {kS, ms.decale(-3)}});
}

// The bounds are given in metres and shifted for millimetres, keeping which ends are included: 22
// m becomes 22000 mm. A time unit or no selection fails.
bool TP410::distanceDans(const std::string& bloc, const kit::Intervalle& m) const
{
    std::string t = texte(bloc + ".valeur");
    int u = choix(bloc + ".cb");
    if (u == kM) return kit::dansIntervalle(t, m);
    kit::Intervalle mm{m.bas.decale(3), m.haut.decale(3), m.basInclus, m.hautInclus};
    return u == kMm && kit::dansIntervalle(t, mm);
}

// Stricter than distanceDans: the right depth given in millimetres is refused.
bool TP410::metresDans(const std::string& bloc, const kit::Intervalle& m) const
{
    return choix(bloc + ".cb") == kM && kit::dansIntervalle(texte(bloc + ".valeur"), m);
}

}  // namespace tp410
