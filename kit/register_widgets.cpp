/*
 * Maps symbol names to widget classes so that artwork can create them by name. A symbol with one
 * copy per lab goes to a small subclass whose default constructor picks the copy, because `add` is
 * given a type and no constructor argument.
 */
#include "avertissement.h"
#include "bascules.h"
#include "bloc_reponse.h"
#include "boutons_etats.h"
#include "bt_boucle.h"
#include "bt_couleur.h"
#include "bt_regle.h"
#include "bulles.h"
#include "calcul_vitesse.h"
#include "chrono.h"
#include "echelle_ph.h"
#include "equa_triangle.h"
#include "kit.h"
#include "lampe_shema.h"

namespace kit {

// The class names that the kit's symbols (assets/kit/widgets_*.json) link to.
void registerWidgetClasses(rt::ClassRegistry& classes)
{
    // The three triangles share all their code and differ only in the `Copie` they pass to the
    // base.
    classes.add<EquaTriangleTC404>("equaTriangle_TC404");
    classes.add<EquaTriangleTP305>("equaTriangle_TP305");
    classes.add<EquaTriangleTP410>("equaTriangle_TP410");
    classes.add<CalculVitesseTC404>("calculVitesse_TC404");
    classes.add<CalculVitesseTP305>("calculVitesse_TP305");
    classes.add<CalculVitesseTP410>("calculVitesse_TP410");
    classes.add<ChronoTC310>("chrono_TC310");
    classes.add<ChronoTP410>("chrono_TP410");
    classes.add<BulleExplique>("bulleExplique");
    classes.add<BulleExplicatif>("bulleExplicatif");
    classes.add<AvertissementTC504>("Avertissement_TC504");
    classes.add<AvertissementTC509>("Avertissement_TC509");
    classes.add<BtCouleur>("Bt_Couleur");
    classes.add<BtSupprim>("BtSupprim");
    classes.add<Cac>("cac");
    classes.add<BtNumeroBleu>("Bt_NumeroBleu");
    // A symbol name can be far from its class name, as here, so neither can be deduced from the
    // other.
    classes.add<BtEtats>("bt");
    classes.add<BtOvale>("Bt_Ovale");
    classes.add<BtBoucle>("bt_Boucle");
    classes.add<CurseurPH>("curseurPH");
    classes.add<EchelPH>("echel_pH1");
    classes.add<BtRegleTC311>("bt_regle_TC311");
    classes.add<BtRegleTC406>("bt_regle_TC406");
    classes.add<BlocReponse>("blocReponse");
    // The two copies read their number at different places in the instance name, index 4 or 6, so
    // swapping them would mislabel the lamps.
    classes.add<LampeShemaTP403>("lampeShema_TP403");
    classes.add<LampeShemaTP505>("lampeShema_TP505");
}

}  // namespace kit
