/*
 * Drives two exercises: dragging molecular models onto zones, then typing formulas with the
 * keypads. Both work alike: while the step is 0 each update checks four answers, and when all are
 * right together it moves to step 1, whose text the next update writes.
 */
#include "kit/clavier_alpha.h"
#include "tc406.h"

namespace tc406 {

void TC406::initialiserImg5()
{
    child<rt::Clip>("dragMolec")->gotoAndStop(1);
    etape = 0;
}

void TC406::actualiserImg5()
{
    if (etape == 0) {
        ecrireLignes("mess_MD30", "", "", "");
        // Entry z - 1 is the model that zone z expects: zone 3 wants `mol108`. Another model
        // dropped there does not count.
        static const int attendus[] = {104, 102, 108, 103};
        bool tous = true;
        for (int z = 1; z <= 4; ++z) {
            auto zone = child("dragMolec.zone" + std::to_string(z));
            auto modele = child("dragMolec.mol" + std::to_string(attendus[z - 1]));
            // A missing zone or model counts as a wrong answer, and the test stops before using
            // it.
            bool bon = zone && modele && zone->hitTestObject(*modele);
            marquer("dragMolec.smiley" + std::to_string(z), bon);
            tous = tous && bon;
        }
        // From here on the zones are no longer checked, so moving a model away does not undo the
        // success.
        if (tous) etape = 1;
    } else {
        ecrireLignes("", "mess_MD01", "", "");
    }
}

// Builds the keypad fields from a table of molecules, an index field and a symbol field for each
// element. For `prod1`, element 2, the index is number 5 + 1 = 6 and the symbol number 16. The
// numbers must stay distinct, so a new row needs a free range.
std::vector<kit::Champ> TC406::champsMethode4()
{
    std::vector<kit::Champ> champs;
    struct Ligne {
        const char* molecule;
        int elements;
        unsigned indice;  // the first index field's number; the symbol's is 10 more
    };
    for (const Ligne& l : {Ligne{"reac1", 2, 1}, Ligne{"reac2", 1, 3}, Ligne{"prod1", 2, 5}, Ligne{"prod2", 2, 7}})
        for (int e = 1; e <= l.elements; ++e) {
            std::string base = std::string("ecritMolec.") + l.molecule + ".";
            unsigned n = l.indice + unsigned(e - 1);
            champs.push_back({.chemin = base + "ind" + std::to_string(e), .accepte = "0-9", .clavier = "clavierN",
                              .numero = n});
            champs.push_back({.chemin = base + "at" + std::to_string(e), .accepte = "^0-9", .clavier = "clavierA",
                              .numero = n + 10});
        }
    return champs;
}

void TC406::initialiserImg6()
{
    preparerClaviers();
    child<rt::Clip>("ecritMolec")->gotoAndStop(1);
    etape = 0;
}

void TC406::actualiserImg6()
{
    child<kit::ClavierAlphaVirtuel>("clavierA")->uneLettre = true;
    if (etape == 0) {
        ecrireLignes("mess_MD40", "", "", "");
        bool tous = true;
        // A mark only judges once the panel has shown it.
        for (const char* m : {"reac1", "reac2", "prod1", "prod2"}) {
            std::string marque = std::string("ecritMolec.") + m + ".smiley";
            // The visibility test comes first, so `juste` is not called for a mark still hidden.
            tous = tous && child(marque)->visible() && juste(marque);
        }
        if (tous) etape = 1;
    } else {
        ecrireLignes("", "mess_MD01", "", "");
    }
}

}  // namespace tc406
