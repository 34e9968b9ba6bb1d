/*
 * Drives a multimeter lead whose plug can be dragged and whose cable is redrawn to follow it. A
 * press starts the drag and listens to the stage; moves redraw the curve, and the release lets the
 * host place the plug by a named operation before the last redraw. ecoute_ records whether a drag
 * is being followed and keeps one gesture from being handled twice.
 */
#include "conducteur.h"

#include "kit/brancher_si.h"
#include "platform/core/stage.h"

namespace tp403 {

namespace {
constexpr double kLargeurCable = 3;
}

CourbeDynamique::CourbeDynamique(rt::Rgb couleur, rt::Rect zone, std::string operation)
    : zoneDeplacement(zone), couleur_(couleur), operation_(std::move(operation))
{
    members().expose({{"pointArriveeX", &pointArriveeX}, {"pointArriveeY", &pointArriveeY},
                      {"ecartLargeur", &ecartLargeur}});
    frameScript(1, [this] { initialiserConducteurs(); });
}

// The operation name must be one the host's executer recognises; it is the lead's only link to the
// placement code.
CourbeDynamiqueNoire::CourbeDynamiqueNoire()
    : CourbeDynamique(rt::Rgb::fromHex(0x000000), {100, 0, 430, 130}, "positionnerFicheNoire")
{
}

CourbeDynamiqueRouge::CourbeDynamiqueRouge()
    : CourbeDynamique(rt::Rgb::fromHex(0xFF0000), {70, 0, 400, 130}, "positionnerFicheRouge")
{
}

// The stage's listeners refer to this lead, so they must be removed before it is destroyed.
CourbeDynamique::~CourbeDynamique() { ecouterScene(false); }

void CourbeDynamique::initialiserConducteurs()
{
    stop();
    // The curve is created once, even if the frame script runs again. It ignores the mouse so that
    // the cable cannot take a press meant for the plug.
    if (!courbe_) {
        courbe_ = std::make_shared<rt::DisplayObject>();
        courbe_->setName("courbe");
        courbe_->setMouseEnabled(false);
        addChild(courbe_);
    }
    auto pg = child<rt::Clip>("p_g");
    pg->setPosition(0, 100);
    pg->gotoAndStop(2);
    pg->setMouseEnabled(false);
    pointDepartX = 0;
    pointDepartY = 100;
    auto pd = child<rt::Clip>("p_d");
    pd->setPosition(kMaisonX, kMaisonY);
    pd->gotoAndStop(1);
    pd->setHandCursor(true);
    pd->on(rt::Ev::Enter, this, &CourbeDynamique::montrerMain);
    pd->on(rt::Ev::Leave, this, &CourbeDynamique::masquerMain);
    pd->on(rt::Ev::Press, this, &CourbeDynamique::deplacer);
    pd->on(rt::Ev::Release, this, &CourbeDynamique::relacher);
    actualiserClip2();
}

void CourbeDynamique::montrerMain() { child<rt::Clip>("p_d")->gotoAndStop(2); }

void CourbeDynamique::masquerMain() { child<rt::Clip>("p_d")->gotoAndStop(1); }

void CourbeDynamique::deplacer()
{
    auto pd = child<rt::Clip>("p_d");
    pd->startDrag(false, zoneDeplacement);
    pd->gotoAndStop(2);
    pd->child("metal")->setVisible(true);
    ecouterScene(true);
}

void CourbeDynamique::relacher()
{
    // The plug's own release and the stage's come for one gesture: only the first counts.
    if (!ecoute_) return;
    // The drag ends before the host runs, so the host positions a plug that no longer follows the
    // pointer. The redraw comes last because the host may have moved it.
    lacherFiche();
    if (auto* hote = dynamic_cast<HoteConducteurs*>(parent())) hote->executer(operation_);
    actualiserClip2();
}

// Does not call the host, so any connection the host has recorded must be reset separately.
void CourbeDynamique::ramener()
{
    auto pd = lacherFiche();
    pd->setPosition(kMaisonX, kMaisonY);
    pd->child("metal")->setVisible(true);
    actualiserClip2();
}

rt::Ref<rt::Clip> CourbeDynamique::lacherFiche()
{
    ecouterScene(false);
    auto pd = child<rt::Clip>("p_d");
    pd->stopDrag();
    pd->gotoAndStop(1);
    return pd;
}

void CourbeDynamique::actualiserClip() { actualiserClip2(); }

void CourbeDynamique::actualiserClip2()
{
    auto pd = child("p_d");
    pointArriveeX = pd->x();
    pointArriveeY = pd->y();
    // The control point lies halfway across, as the fixed end is at x 0, and at a constant height.
    // With the plug home at x 100 it is (50, -100); at x 300 it becomes (150, -100).
    ecartLargeur = (pointArriveeX - pointDepartX) / 2;
    ecartHauteur = -100;
    dessiner();
}

void CourbeDynamique::dessiner()
{
    if (!courbe_) return;
    auto& g = courbe_->graphics();
    g.clear();
    g.lineStyle(kLargeurCable, couleur_, 1);
    g.moveTo(pointDepartX, pointDepartY);
    g.curveTo(ecartLargeur, ecartHauteur, pointArriveeX, pointArriveeY);
}

void CourbeDynamique::ecouterScene(bool oui)
{
    auto* scene = rt::Stage::current();
    // Returning when the state is unchanged keeps the two stage handlers attached at most once and
    // makes repeated stops harmless.
    if (!scene || oui == ecoute_) return;
    ecoute_ = oui;
    kit::brancherSi(oui, *scene, rt::Ev::Move, this, &CourbeDynamique::actualiserClip);
    kit::brancherSi(oui, *scene, rt::Ev::Release, this, &CourbeDynamique::relacher);
}

}  // namespace tp403
