/*
 * Gives the video tablets their tool flags, pointer handling and measuring steps. A tablet calls
 * preparer, wires its buttons, then calls demarrer; from then on its own actualiser runs at each
 * Refresh. That update calls curseurEtZone, which turns the flags into one target and attaches
 * cliquerDown to it. The press handler passes on to echelle or placerAxes, and later ticks read
 * what these leave behind: visible points, visible axes, longueur. arreterOutils ends the cycle.
 */
#include "tablette_video.h"

#include <algorithm>
#include <cmath>

#include "kit/nom_instance.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"

namespace tp507 {

namespace {
// The order is that of the buttons bt1 to bt9: survoler reads entry n - 1.
const char* const kLegendes[] = {"Rembobiner", "Image précédente", "Lecture", "Image suivante", "Pause",
                                 "Pointage",   "Echelle",          "Repère",  "Tableur"};
}  // namespace

TabletteVideo::TabletteVideo()
{
    members().expose({{"item", &item}, {"ctrlEchelle", &ctrlEchelle}, {"ctrlRepere", &ctrlRepere},
                      {"ctrlPoint", &ctrlPoint}, {"ctrlPlay", &ctrlPlay}, {"noBt", &noBt}, {"noPt", &noPt},
                      {"nMax", &nMax}, {"longueur", &longueur}});
}

rt::Ref<rt::Clip> TabletteVideo::clip(const std::string& chemin, std::source_location where) const
{
    // An empty path gives a null Ref without any lookup, so a caller with an optional path must
    // test the result.
    return chemin.empty() ? rt::Ref<rt::Clip>{} : child<rt::Clip>(chemin, where);
}

void TabletteVideo::preparer()
{
    stop();
    ctrlEchelle = ctrlRepere = ctrlPoint = ctrlPlay = false;
    auto regle = child("regle");
    // The origin is kept as a whole, non-negative number: 20.7 becomes 20 and -3 becomes 0.
    // lireRegle measures from it.
    xR = unsigned(std::max(0.0, regle->x()));
    yR = unsigned(std::max(0.0, regle->y()));
    noPt = 1;
    item = 0;
    longueur = 0;
    child<rt::TextField>("explication")->setText("");
    auto curseur = clip("curseur");
    curseur->gotoAndStop(1);
    curseur->setVisible(false);
    curseur->setMouseEnabled(false);
    curseur->setMouseChildren(false);
    for (const char* axe : {"flechH", "flechV"}) {
        auto f = child(axe);
        f->setVisible(false);
        // placerAxes later sets y on one arrow and x on the other; the remaining coordinate keeps
        // the 0 given here.
        f->setPosition(0, 0);
        f->setMouseEnabled(false);
        f->setMouseChildren(false);
    }
    for (const char* p : {"regle.pt1", "regle.pt2", "regle.trait"}) child(p)->setVisible(false);
}

void TabletteVideo::demarrer()
{
    on(rt::Ev::Refresh, this, &TabletteVideo::actualiser);
}

rt::Point TabletteVideo::pointeur() const
{
    auto* s = stage();
    // Without a stage the point falls outside the area tested by curseurEtZone, so no target is
    // chosen.
    return s ? stageToLocal(s->pointer()) : rt::Point{-1, -1};
}

double TabletteVideo::lireRegle(bool verticale) const
{
    rt::Point p = pointeur();
    double d = verticale ? p.y - double(yR) : p.x - double(xR);
    // the ruler has 10 units to the centimetre; the reading snaps to whole centimetres
    const double pxParCm = 10 * child("regle")->scaleX();
    // At scaleX 0.5 a centimetre is 5 px: a pointer 23 px from the origin gives floor(4.6 + 0.5) =
    // 5, returned as 50 ruler units.
    return 10 * std::floor(d / pxParCm + 0.5);
}

void TabletteVideo::curseurEtZone(double xMax, const std::string& pointage, const std::string& repere)
{
    rt::Point p = pointeur();
    bool dedans = p.x > 15 && p.x < xMax && p.y > 15 && p.y < 140;
    // If several flags are set, pointing wins over axes and axes over scale. The number is also
    // the frame of `curseur` for that mode.
    int mode = ctrlPoint ? 1 : ctrlRepere ? 2 : ctrlEchelle ? 3 : 0;
    std::string cible = !dedans ? "" : mode == 1 ? pointage : mode == 2 ? repere : mode == 3 ? "regle" : "";
    auto curseur = clip("curseur");
    if (!cible.empty()) {
        curseur->gotoAndStop(mode);
        curseur->setVisible(true);
        curseur->setPosition(p.x, p.y);
        setChildIndex(curseur.get(), numChildren() - 1);
        if (auto* s = stage()) s->setPointerHidden(true);
        pointeurCache_ = true;
    } else {
        curseur->setVisible(false);
        montrerPointeur();
    }
    // Paths are compared, not roles: when pointage and repere name the same clip, it keeps its
    // listener in both modes.
    for (const std::string& nom : {pointage, repere, std::string("regle")})
        if (nom != cible) child(nom)->off(rt::Ev::Press, this, &TabletteVideo::cliquerDown);
    if (!cible.empty()) child(cible)->on(rt::Ev::Press, this, &TabletteVideo::cliquerDown);
}

void TabletteVideo::montrerPointeur()
{
    // The system pointer comes back only if curseurEtZone hid it.
    if (pointeurCache_)
        if (auto* s = stage()) s->setPointerHidden(false);
    pointeurCache_ = false;
}

void TabletteVideo::arreterOutils()
{
    ctrlPoint = ctrlRepere = ctrlEchelle = false;
    // curseurEtZone no longer runs after this, so the cursor and the system pointer have to be put
    // right here.
    off(rt::Ev::Refresh, this, &TabletteVideo::actualiser);
    clip("curseur")->setVisible(false);
    montrerPointeur();
}

void TabletteVideo::echelle(bool toujours, bool verticale)
{
    auto pt1 = child("regle.pt1");
    auto pt2 = child("regle.pt2");
    double s = lireRegle(verticale);
    // The visibility of the points is the state: the first press sets pt1, the next pt2, and once
    // both show a press changes nothing.
    if (!pt1->visible() && !pt2->visible()) {
        pt1->setX(s);
        pt1->setVisible(true);
    } else if (pt1->visible() && !pt2->visible()) {
        bool montrer = toujours || pt2->x() != pt1->x();
        pt2->setX(s);
        if (montrer) pt2->setVisible(true);
    }
}

bool TabletteVideo::terminerEchelle(double seuil, bool verticale)
{
    auto pt1 = child("regle.pt1");
    auto pt2 = child("regle.pt2");
    if (!pt1->visible() || !pt2->visible()) return false;
    // Two points on one spot would give a zero length, so pt2 moves 100 units away, to the side
    // chosen by the current reading. With both at 50 and a threshold of 300, pt2 goes to 150 and
    // longueur becomes 10.
    if (pt1->x() == pt2->x()) pt2->setX(pt1->x() + (lireRegle(verticale) <= seuil ? 100 : -100));
    double debut = std::min(pt1->x(), pt2->x());
    double largeur = std::abs(pt2->x() - pt1->x());
    auto trait = child("regle.trait");
    trait->setX(debut);
    trait->setWidth(largeur);
    trait->setVisible(true);
    longueur = unsigned(largeur / 10);
    return true;
}

void TabletteVideo::placerAxes(double x, double y)
{
    auto h = child("flechH");
    h->setY(y);
    h->setVisible(true);
    auto v = child("flechV");
    v->setX(x);
    v->setVisible(true);
    ctrlRepere = false;
}

unsigned TabletteVideo::survoler(rt::Event& e)
{
    unsigned n = e.currentTarget ? kit::chiffreDuNom(*e.currentTarget, 2) : 0;
    // On 0 noBt keeps its former value; otherwise it holds a single digit from 1 to 9.
    if (n < 1 || n > 9) return 0;
    noBt = std::to_string(n);
    child<rt::TextField>("explication")->setText(kLegendes[n - 1]);
    return n;
}

void TabletteVideo::expliquerRien()
{
    child<rt::TextField>("explication")->setText("");
}

void TabletteVideo::eclairer(int actif)
{
    for (int k = kPointage; k <= kTableur; ++k) child("bt" + std::to_string(k))->setAlpha(k == actif ? 1 : 0.5);
}

}  // namespace tp507
