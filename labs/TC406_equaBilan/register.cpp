/*
 * Links the symbols of the lab's artwork to the classes that animate them. `lier` fills the
 * registry it is given, one symbol at a time, and keeps nothing itself.
 */
#include "bilan_methode.h"
#include "drag_molecules.h"
#include "equilibrage.h"
#include "formules.h"
#include "mains_banc.h"
#include "nom_molec.h"
#include "platform/core/class_registry.h"
#include "tc406.h"

namespace tc406 {

// The classes this lab's artwork links to, by symbol.
void lier(rt::ClassRegistry& classes)
{
    // The strings are keys that must match the artwork's spelling exactly, capitals included:
    // `coeffMolec` and `FormuleMoleculesTP` follow different habits.
    classes.add<TC406>("TC406");
    // Méthode 5 fetches its coefficients as this type to read `k`, so it relies on this link.
    classes.add<CoeffMolec>("coeffMolec");
    classes.add<EquiliMolecMeth>("equiliMolecMeth");
    classes.add<EquiliMolecTP>("equiliMolecTP");
    classes.add<TableauEquiTP>("tableauEquiTP");
    classes.add<EquationAnime>("equationAnime");
    // The two symbols differ only in artwork and share one class.
    classes.add<NomMolec>("nomMolecG");
    classes.add<NomMolec>("nomMolecD");
    classes.add<DragMoleculesMet>("dragMoleculesMet");
    classes.add<DragMoleculesTP>("dragMoleculesTP");
    classes.add<SaisieText1>("saisie_text1");
    classes.add<SaisieText2>("saisie_text2");
    classes.add<FormuleMoleculesMet>("FormuleMoleculesMet");
    classes.add<FormuleMoleculesTP>("FormuleMoleculesTP");
    classes.add<AnimBilanMethode>("AnimBilanMethode");
    classes.add<EtiqRose>("etiq_Rose");
    classes.add<MainAllumette1>("mainAllumette1");
    classes.add<MainCoupelDeplace1>("mainCoupelDeplace1");
    classes.add<MainCuillereDeplaceBlanc>("mainCuillereDeplaceBlanc");
    classes.add<MainCuillereBlanc>("mainCuillereBlanc");
    classes.add<MainTubeDeplace>("mainTubeDeplace");
}

}  // namespace tc406
