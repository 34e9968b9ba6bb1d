#include "tablette.h"

#include <algorithm>
#include <cmath>

#include "kit/nom_instance.h"
#include "platform/core/stage.h"
#include "platform/core/text_field.h"

namespace tp507 {

namespace {
constexpr int kPointage = 6, kEchelle = 7, kRepere = 8, kTableur = 9;
const char* const kLegendes[] = {"Rembobiner", "Image précédente", "Lecture", "Image suivante", "Pause",
                                 "Pointage",   "Echelle",          "Repère",  "Tableur"};
const char* const kPrefixes[] = {"num", "date", "abs", "ord", "vit"};
}  // namespace

TabletteTP::TabletteTP(ConfigTablette c) : c_(std::move(c))
{
    members().expose("item", &item);
    members().expose("ctrlEchelle", &ctrlEchelle);
    members().expose("ctrlRepere", &ctrlRepere);
    members().expose("ctrlPoint", &ctrlPoint);
    members().expose("ctrlPlay", &ctrlPlay);
    members().expose("noBt", &noBt);
    members().expose("noPt", &noPt);
    members().expose("nMax", &nMax);
    members().expose("longueur", &longueur);
    frameScript(1, [this] { initialiser(); });
}

rt::Ref<rt::Clip> TabletteTP::clip(const std::string& chemin) const
{
    return chemin.empty() ? rt::Ref<rt::Clip>{} : child<rt::Clip>(chemin);
}

void TabletteTP::initialiser()
{
    stop();
    ctrlEchelle = ctrlRepere = ctrlPoint = ctrlPlay = false;
    auto regle = child("regle");
    xR = unsigned(std::max(0.0, regle->x()));
    yR = unsigned(std::max(0.0, regle->y()));
    noPt = 1;
    nMax = c_.nMax;
    item = 0;
    longueur = 0;
    for (int k = 1; k <= 17; ++k)
        if (auto m = child("pt" + std::to_string(k))) {
            m->setVisible(false);
            m->setMouseEnabled(false);
        }
    child<rt::TextField>("explication")->setText("");
    auto curseur = clip("curseur");
    curseur->gotoAndStop(1);
    curseur->setVisible(false);
    curseur->setMouseEnabled(false);
    curseur->setMouseChildren(false);
    child<rt::TextField>("mesure.valeur")->setText("");
    clip(c_.video)->gotoAndStop(1);
    if (auto l = clip(c_.videoLiee)) l->gotoAndStop(1);
    for (const char* axe : {"flechH", "flechV"}) {
        auto f = child(axe);
        f->setVisible(false);
        f->setPosition(0, 0);
        f->setMouseEnabled(false);
        f->setMouseChildren(false);
    }
    for (const char* p : {"regle.pt1", "regle.pt2", "regle.trait"}) child(p)->setVisible(false);
    auto feuille = clip("f_Tableur");
    feuille->setVisible(false);
    feuille->setMouseChildren(false);
    feuille->gotoAndStop(c_.feuille);
    for (std::size_t col = 0; col < c_.colonnes.size() && col < 5; ++col)
        for (std::size_t r = 0; r < c_.colonnes[col].size() && r < 13; ++r)
            feuille->child<rt::TextField>(std::string(kPrefixes[col]) + std::to_string(r))->setText(c_.colonnes[col][r]);
    for (int k = 1; k <= 9; ++k) {
        auto bt = child("bt" + std::to_string(k));
        bt->on(rt::Ev::Enter, this, &TabletteTP::expliquer);
        bt->on(rt::Ev::Leave, this, &TabletteTP::expliquerRien);
        bt->on(rt::Ev::Press, this, &TabletteTP::actionVideo);
    }
    on(rt::Ev::Tick, this, &TabletteTP::actualiser);
}

rt::Point TabletteTP::pointeur() const
{
    auto* s = stage();
    return s ? stageToLocal(s->pointer()) : rt::Point{-1, -1};
}

bool TabletteTP::dansZone() const
{
    rt::Point p = pointeur();
    return p.x > 15 && p.x < 220 && p.y > 15 && p.y < 140;
}

double TabletteTP::lireRegle() const
{
    rt::Point p = pointeur();
    double d = c_.regleVerticale ? p.y - double(yR) : p.x - double(xR);
    return 10 * std::floor(d / 5 + 0.5);
}

void TabletteTP::actualiser()
{
    curseurEtZone();
    if (item == 0) terminerEchelle();
    eclairer();
    if (item == 3) etapeTableur();
    if (c_.jouerLie && ctrlPlay) {
        auto v = clip(c_.video);
        auto l = clip(c_.videoLiee);
        if (v->currentFrame() < v->totalFrames()) {
            v->nextFrame();
            l->nextFrame();
        } else {
            ctrlPlay = false;
            v->stop();
            l->stop();
        }
    }
}

// The press goes to the current mode's target only; the cursor follows the pointer in the area.
void TabletteTP::curseurEtZone()
{
    auto curseur = clip("curseur");
    int mode = ctrlPoint ? 1 : ctrlRepere ? 2 : ctrlEchelle ? 3 : 0;
    std::string cible = mode == 1 ? c_.mobile : mode == 2 ? c_.cibleRepere : mode == 3 ? "regle" : "";
    if (mode && dansZone()) {
        curseur->gotoAndStop(mode);
        curseur->setVisible(true);
        rt::Point p = pointeur();
        curseur->setPosition(p.x, p.y);
        setChildIndex(curseur.get(), numChildren() - 1);
        if (auto* s = stage()) s->setPointerHidden(true);
        pointeurCache_ = true;
    } else {
        cible.clear();
        curseur->setVisible(false);
        if (pointeurCache_)
            if (auto* s = stage()) s->setPointerHidden(false);
        pointeurCache_ = false;
    }
    for (const std::string& nom : {c_.mobile, c_.cibleRepere, std::string("regle")})
        if (nom != cible) child(nom)->off(rt::Ev::Press, this, &TabletteTP::cliquerDown);
    if (!cible.empty()) child(cible)->on(rt::Ev::Press, this, &TabletteTP::cliquerDown);
    cibleActive_ = cible;
}

void TabletteTP::arreterOutils()
{
    ctrlPoint = ctrlRepere = ctrlEchelle = false;
    off(rt::Ev::Tick, this, &TabletteTP::actualiser);
    clip("curseur")->setVisible(false);
    if (pointeurCache_)
        if (auto* s = stage()) s->setPointerHidden(false);
    pointeurCache_ = false;
}

void TabletteTP::terminerEchelle()
{
    auto pt1 = child("regle.pt1");
    auto pt2 = child("regle.pt2");
    if (!pt1->visible() || !pt2->visible()) return;
    if (pt1->x() == pt2->x()) pt2->setX(pt1->x() + (lireRegle() <= c_.seuil ? 100 : -100));
    double debut = std::min(pt1->x(), pt2->x());
    double largeur = std::abs(pt2->x() - pt1->x());
    auto trait = child("regle.trait");
    trait->setX(debut);
    trait->setWidth(largeur);
    trait->setVisible(true);
    longueur = unsigned(largeur / 10);
    item = 1;
}

void TabletteTP::eclairer()
{
    int actif = item == 0 ? kEchelle : item == 1 ? kRepere : item == 2 ? kPointage : kTableur;
    for (int k = kPointage; k <= kTableur; ++k) child("bt" + std::to_string(k))->setAlpha(k == actif ? 1 : 0.5);
}

void TabletteTP::etapeTableur()
{
    ctrlPoint = ctrlRepere = ctrlEchelle = false;
    clip(c_.video)->setAlpha(0.3);
    for (const auto& nom : c_.attenues) child(nom)->setAlpha(0.3);
    child("bt9")->on(rt::Ev::Leave, this, &TabletteTP::masquerTableur);
    bool feuille = child("f_Tableur")->visible();
    for (int k = 1; k <= std::min(noPt, 17); ++k) child("pt" + std::to_string(k))->setVisible(!feuille && k < noPt);
}

void TabletteTP::masquerTableur()
{
    child("f_Tableur")->setVisible(false);
}

void TabletteTP::expliquer(rt::Event& e)
{
    unsigned n = e.currentTarget ? kit::chiffreDuNom(*e.currentTarget, 2) : 0;
    if (n < 1 || n > 9) return;
    noBt = std::to_string(n);
    child<rt::TextField>("explication")->setText(kLegendes[n - 1]);
}

void TabletteTP::expliquerRien()
{
    child<rt::TextField>("explication")->setText("");
}

void TabletteTP::allerImage1()
{
    clip(c_.video)->gotoAndStop(1);
}

void TabletteTP::outilVideo(int outil)
{
    auto v = clip(c_.video);
    auto l = clip(c_.videoLiee);
    switch (outil) {
        case 1:
            v->gotoAndStop(1);
            l->gotoAndStop(1);
            ctrlPlay = false;
            break;
        case 2:
            if (v->currentFrame() > 1) {
                v->prevFrame();
                l->prevFrame();
            }
            break;
        case 3:
            if (c_.jouerLie)
                ctrlPlay = true;
            else
                v->play();
            break;
        case 4:
            if (v->currentFrame() < v->totalFrames()) {
                v->nextFrame();
                l->nextFrame();
            }
            break;
        default:
            v->stop();
            l->stop();
            ctrlPlay = false;
    }
    ctrlRepere = ctrlPoint = false;
}

void TabletteTP::actionVideo(rt::Event& e)
{
    unsigned n = e.currentTarget ? kit::chiffreDuNom(*e.currentTarget, 2) : 0;
    if (n < 1 || n > 9) return;
    noBt = std::to_string(n);
    if (n <= 5) {
        outilVideo(int(n));
    } else if (n == kPointage && item == 2) {
        allerImage1();
        ctrlPoint = true;
        ctrlEchelle = ctrlRepere = false;
    } else if (n == kEchelle && item == 0) {
        ctrlEchelle = true;
        ctrlPoint = ctrlRepere = false;
    } else if (n == kRepere && item == 1) {
        allerImage1();
        ctrlRepere = true;
        ctrlPoint = ctrlEchelle = false;
    } else if (n == kTableur && item == 3) {
        child("f_Tableur")->setVisible(true);
    }
}

void TabletteTP::cliquerDown(rt::Event&)
{
    if (ctrlPoint)
        pointer();
    else if (ctrlRepere)
        placerRepere();
    else if (ctrlEchelle)
        echelle();
}

void TabletteTP::pointer()
{
    if (item != 2) return;
    auto v = clip(c_.video);
    if (noPt < nMax) {
        auto m = child("pt" + std::to_string(noPt));
        setChildIndex(m.get(), numChildren() - 1);
        m->setMouseEnabled(false);
        // the cursor stays centred on the pointer, also when it moved since the last tick
        auto curseur = child("curseur");
        rt::Point p = pointeur();
        curseur->setPosition(p.x, p.y);
        auto mobile = child(c_.mobile);
        if (mobile && curseur->hitTestObject(*mobile) && std::size_t(noPt) <= c_.positions.size()) {
            auto [x, y] = c_.positions[std::size_t(noPt - 1)];
            m->setPosition(x, y);
        }
        m->setVisible(true);
        ++noPt;
        if (c_.boucle && v->currentFrame() >= v->totalFrames())
            v->gotoAndStop(1);
        else
            v->gotoAndStop(std::min(v->currentFrame() + 1, v->totalFrames()));
        return;
    }
    item = 3;
    if (c_.dernier.first >= 0) {
        auto m = child("pt" + std::to_string(nMax));
        setChildIndex(m.get(), numChildren() - 1);
        m->setPosition(c_.dernier.first, c_.dernier.second);
        m->setMouseEnabled(false);
        m->setVisible(true);
    }
    if (c_.boucle) v->gotoAndStop(1);
    if (c_.cacherMobile) child(c_.mobile)->setVisible(false);
}

void TabletteTP::placerRepere()
{
    if (item != 1) return;
    clip(c_.avantRepere)->gotoAndStop(1);
    auto [ox, oy] = c_.origine;
    if (std::isnan(ox)) {
        auto cible = child(c_.cibleRepere);
        ox = cible->x();
        oy = cible->y();
    }
    auto h = child("flechH");
    h->setY(oy);
    h->setVisible(true);
    auto v = child("flechV");
    v->setX(ox);
    v->setVisible(true);
    ctrlRepere = false;
    item = 2;
}

void TabletteTP::echelle()
{
    auto pt1 = child("regle.pt1");
    auto pt2 = child("regle.pt2");
    double s = lireRegle();
    if (!pt1->visible() && !pt2->visible()) {
        pt1->setX(s);
        pt1->setVisible(true);
    } else if (pt1->visible() && !pt2->visible()) {
        bool montrer = c_.secondPointToujours || pt2->x() != pt1->x();
        pt2->setX(s);
        if (montrer) pt2->setVisible(true);
    }
}

}  // namespace tp507
