#include "equa_triangle.h"

#include "garde.h"
#include "detenteur.h"

namespace kit {

namespace {

struct Regles {
    int groupe[3];          // first panel frame of zone 1, 2, 3
    bool videAuGlisser;     // a press on the hand sends the panel to frame 1
    bool curseurSiAucune;   // a drop on no zone puts the cursor back at the top
    int passes;             // how many times the zone test runs on a drop
};

const Regles& regles(EquaTriangle::Copie c)
{
    static const Regles tc404{{2, 6, 10}, false, false, 3};
    static const Regles tp305{{2, 6, 10}, false, true, 3};
    static const Regles tp410{{10, 2, 14}, true, true, 1};
    switch (c) {
    case EquaTriangle::Copie::TC404: return tc404;
    case EquaTriangle::Copie::TP305: return tp305;
    case EquaTriangle::Copie::TP410: break;
    }
    return tp410;
}

}  // namespace

EquaTriangle::EquaTriangle(Copie copie) : copie_(copie)
{
    members().expose("grandeur", &grandeur);
    frameScript(1, [this] { demarrer(); });
}

void EquaTriangle::demarrer()
{
    grandeur = 0;
    z_Gliss = {0, 0, 180, 100};
    gotoAndStop(1);
    auto main = child("mainGlisse");
    main->setPosition(kMaison.x, kMaison.y);
    main->setHandCursor(true);
    attacherGarde(*main, rt::Ev::Press, this, &EquaTriangle::glisser);
    attacherGarde(*main, rt::Ev::Release, this, &EquaTriangle::poser);
}

void EquaTriangle::glisser()
{
    child("mainGlisse")->startDrag(false, z_Gliss);
    if (regles(copie_).videAuGlisser) montrerPanneau(1, false);
}

void EquaTriangle::poser()
{
    child("mainGlisse")->stopDrag();
    // Each pass starts from where the previous one left the hand.
    for (int i = 0; i < regles(copie_).passes; ++i) passeDesZones();
}

void EquaTriangle::passeDesZones()
{
    auto main = child("mainGlisse");
    const Regles& r = regles(copie_);
    for (unsigned k = 1; k <= 3; ++k) {
        auto zone = child("zone" + std::to_string(k));
        if (!zone || !main->hitTestObject(*zone)) continue;
        main->setPosition(zone->x(), zone->y());
        grandeur = k;
        montrerPanneau(r.groupe[k - 1], true);
        return;
    }
    main->setPosition(kMaison.x, kMaison.y);
    grandeur = 0;
    montrerPanneau(1, r.curseurSiAucune);
}

void EquaTriangle::montrerPanneau(int frame, bool curseurEnHaut)
{
    auto* hote = clipParent(this);
    if (!hote) return;
    auto panneau = hote->child<rt::Clip>("clipExplication");
    if (!panneau) return;
    panneau->gotoAndStop(frame);
    if (!curseurEnHaut) return;
    auto ord = panneau->members().get("ordCurseur");
    if (auto* y = ord ? std::get_if<double>(&*ord) : nullptr) panneau->child("curseur")->setY(*y);
}

}  // namespace kit
