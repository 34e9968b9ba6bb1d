/*
 * Wires the lab together: the constructor publishes its values by name, ties frames 2 to 5 to the
 * lesson screens, frame 10 to the introduction and frames 11 to 17 to the series, then places the
 * keypads. The table of series holds the answer keys and the cylinder's frames.
 */
#include "tc404.h"

#include "kit/lab_params.h"
#include "messages.h"

namespace tc404 {

TC404::TC404() : ActiviteTP(kit::labParams("TC404"), messagesTC404())
{
    auto& m = members();
    exposerParties(m);
    m.expose({{"valeurM", &valeurM}, {"valeurV", &valeurV}, {"valeurRo", &valeurRo}, {"noImg0", &noImg0},
              {"noImg1", &noImg1}, {"X0", &X0}, {"Y0", &Y0}, {"X1", &X1}, {"Y1", &Y1}, {"X2", &X2}, {"Y2", &Y2},
              {"indEprouv", &indEprouv}, {"indQuest", &indQuest}, {"indLoupe", &indLoupe}});

    using M = kit::MiseEnLignes;
    definirMethode(2, &TC404::initialiserImg2, &TC404::actualiserImg2, M::LigneVide);
    definirMethode(3, &TC404::initialiserImg3, &TC404::actualiserImg3, M::Suivies);
    definirMethode(4, &TC404::initialiserImg4, &TC404::actualiserImg4, M::Suivies);
    definirMethode(5, &TC404::initialiserImg5, &TC404::actualiserImg5, M::LigneVide);

    kit::Ecran intro = ecranTP({"btIndex", "btFin", "btSuite"});
    intro.initialiser = [this] { initialiserImg10(); };
    intro.actualiser = [this] { actualiserImg10(); };
    definirEcran(10, intro);

    using G = Genre;
    // The three keys of a row must agree: 176 g over 20 cm3 is 8.8 g/cm3, which is 8800 g/dm3. The
    // cylinder goes from frame 1 to 10 here, and the next series starts at 11.
    definirSerie(11, {1, G::PeseeEtImmersion, "176", "20", "8800", 1, 10, 1, 2});
    definirSerie(12, {2, G::Pesee, "720", "90", "8000", 11, 21, 2, 8});
    definirSerie(13, {3, G::Immersion, "87.5", "70", "1250", 22, 31, 3, 4});
    definirSerie(14, {4, G::Pesee, "28.5", "15", "1900", 32, 41, 2, 6});
    definirSerie(15, {5, G::Immersion, "135", "50", "2700", 52, 61, 3, 0});
    definirSerie(16, {6, G::Pesee, "267", "30", "8900", 63, 72, 2, 5});
    definirSerie(17, {7, G::Immersion, "549.5", "70", "7850", 73, 82, 3, 1});
    placerClaviers(placesClavier());
}

void TC404::initialiserConstantes()
{
    glissement1 = {200, 200, 250, 180};
    glissement2 = {50, 20, 250, 300};
    glissement3 = {50, 20, 400, 360};
    X0 = 400, Y0 = 360;
    X1 = 260, Y1 = 310;
    X2 = 100, Y2 = 150;
}

void TC404::montrerQuestions()
{
    bouton("btQuestions")->setVisible(false);
    bouton("btVerif")->setVisible(true);
    // actualiserSerie shows the sheet on its next pass, and measuring steps not yet done are
    // skipped.
    etape = 4;
}

}  // namespace tc404
