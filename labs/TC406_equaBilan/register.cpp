#include "bilan_methode.h"
#include "drag_molecules.h"
#include "equilibrage.h"
#include "formules.h"
#include "labs/labs.h"
#include "mains_banc.h"
#include "nom_molec.h"
#include "tc406.h"

namespace lab_modules {

void bindTC406(rt::ClassRegistry& classes)
{
    classes.add<tc406::TC406>("TC406");
    classes.add<tc406::CoeffMolec>("coeffMolec");
    classes.add<tc406::EquiliMolecMeth>("equiliMolecMeth");
    classes.add<tc406::EquiliMolecTP>("equiliMolecTP");
    classes.add<tc406::TableauEquiTP>("tableauEquiTP");
    classes.add<tc406::EquationAnime>("equationAnime");
    classes.add<tc406::NomMolec>("nomMolecG");
    classes.add<tc406::NomMolec>("nomMolecD");
    classes.add<tc406::DragMoleculesMet>("dragMoleculesMet");
    classes.add<tc406::DragMoleculesTP>("dragMoleculesTP");
    classes.add<tc406::SaisieText1>("saisie_text1");
    classes.add<tc406::SaisieText2>("saisie_text2");
    classes.add<tc406::FormuleMoleculesMet>("FormuleMoleculesMet");
    classes.add<tc406::FormuleMoleculesTP>("FormuleMoleculesTP");
    classes.add<tc406::AnimBilanMethode>("AnimBilanMethode");
    classes.add<tc406::EtiqRose>("etiq_Rose");
    classes.add<tc406::MainAllumette1>("mainAllumette1");
    classes.add<tc406::MainCoupelDeplace1>("mainCoupelDeplace1");
    classes.add<tc406::MainCuillereDeplaceBlanc>("mainCuillereDeplaceBlanc");
    classes.add<tc406::MainCuillereBlanc>("mainCuillereBlanc");
    classes.add<tc406::MainTubeDeplace>("mainTubeDeplace");
}

}  // namespace lab_modules
