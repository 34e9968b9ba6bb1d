/*
 * Runs the exercise tablet, where item leads the pupil through four stages: scale (0), axes (1),
 * pointing (2) and table (3). actionVideo turns a tool press into a video command or a click mode,
 * cliquerDown sends clicks to the mode in force, and actualiser handles what goes on between
 * clicks. What differs from one exercise to another, such as clips, positions and table contents,
 * comes from the configuration c_.
 */
#include "tablette.h"

#include <algorithm>

#include "kit/nom_instance.h"
#include "platform/core/text_field.h"

namespace tp507 {

namespace {
constexpr int kMarqueurs = 17;
const char* const kPrefixes[] = {"num", "date", "abs", "ord", "vit"};
}  // namespace

TabletteTP::TabletteTP(ConfigTablette c) : c_(std::move(c))
{
    frameScript(1, [this] { initialiser(); });
}

void TabletteTP::initialiser()
{
    preparer();
    nMax = c_.nMax;
    // Markers are numbered from 1, so there is one extra slot and slot 0 stays unused.
    places_.assign(kMarqueurs + 1, false);
    for (int k = 1; k <= kMarqueurs; ++k)
        if (auto m = child("pt" + std::to_string(k))) {
            m->setVisible(false);
            m->setMouseEnabled(false);
        }
    child<rt::TextField>("mesure.valeur")->setText("");
    clip(c_.video)->gotoAndStop(1);
    if (auto l = clip(c_.videoLiee)) l->gotoAndStop(1);
    auto feuille = clip("f_Tableur");
    feuille->setVisible(false);
    feuille->setMouseChildren(false);
    feuille->gotoAndStop(c_.feuille);
    // Cells are found by prefix and row: column 2, row 4 goes to abs4. Columns past the fifth and
    // rows past the thirteenth are ignored.
    for (std::size_t col = 0; col < c_.colonnes.size() && col < 5; ++col)
        for (std::size_t r = 0; r < c_.colonnes[col].size() && r < 13; ++r)
            feuille->child<rt::TextField>(std::string(kPrefixes[col]) + std::to_string(r))->setText(c_.colonnes[col][r]);
    brancherOutils(this, &TabletteTP::expliquer, rt::Ev::Press, &TabletteTP::actionVideo);
    demarrer();
}

void TabletteTP::actualiser()
{
    curseurEtZone(220, c_.mobile, c_.cibleRepere);
    if (item == 0 && terminerEchelle(c_.seuil, c_.regleVerticale)) item = 1;
    eclairerEtape();
    if (item == 3) etapeTableur();
    // Linked videos are moved by hand, one image each per update, so neither can run ahead of the
    // other.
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

void TabletteTP::eclairerEtape()
{
    eclairer(item == 0 ? kEchelle : item == 1 ? kRepere : item == 2 ? kPointage : kTableur);
}

void TabletteTP::etapeTableur()
{
    // With the three modes off, clicks on the video no longer do anything at this stage.
    ctrlPoint = ctrlRepere = ctrlEchelle = false;
    clip(c_.video)->setAlpha(0.3);
    for (const auto& nom : c_.attenues) child(nom)->setAlpha(0.3);
    // Completes the press handled in actionVideo: pressing the tool opens the table, leaving the
    // button closes it.
    child("bt9")->on(rt::Ev::Leave, this, &TabletteTP::masquerTableur);
    // Markers and table take turns: the markers hide while the table is open and come back when it
    // closes.
    bool feuille = child("f_Tableur")->visible();
    // a marker never placed stays hidden: it waits off its place
    for (int k = 1; k <= std::min(noPt, kMarqueurs); ++k)
        child("pt" + std::to_string(k))->setVisible(!feuille && places_[std::size_t(k)]);
}

void TabletteTP::masquerTableur()
{
    child("f_Tableur")->setVisible(false);
}

void TabletteTP::expliquer(rt::Event& e)
{
    survoler(e);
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
    // Using a video control cancels axis placing and pointing, so the tool must be chosen again;
    // ctrlEchelle is left as it is.
    ctrlRepere = ctrlPoint = false;
}

void TabletteTP::actionVideo(rt::Event& e)
{
    unsigned n = e.currentTarget ? kit::chiffreDuNom(*e.currentTarget, 2) : 0;
    if (n < 1 || n > 9) return;
    noBt = std::to_string(n);
    if (n <= 5) {
        // Tools above 5 respond only at their own stage; at another one, a press changes nothing
        // but noBt.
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
    // At most one mode is on, because actionVideo clears the other two whenever it sets one.
    if (ctrlPoint)
        pointer();
    else if (ctrlRepere)
        placerRepere();
    else if (ctrlEchelle)
        echelle(c_.secondPointToujours, c_.regleVerticale);
}

void TabletteTP::placerMarqueur(int k, double x, double y)
{
    auto m = child("pt" + std::to_string(k));
    // Moves the marker to the front, above the video and earlier markers.
    setChildIndex(m.get(), numChildren() - 1);
    m->setMouseEnabled(false);
    m->setPosition(x, y);
    m->setVisible(true);
    places_[std::size_t(k)] = true;
}

void TabletteTP::pointer()
{
    if (item != 2) return;
    auto v = clip(c_.video);
    // Markers below nMax are placed by clicks. With noPt at 1 and nMax at 13, twelve clicks place
    // 1 to 12 and the thirteenth moves on to the table.
    if (noPt < nMax) {
        auto m = child("pt" + std::to_string(noPt));
        double x = m->x(), y = m->y();
        // the cursor stays centred on the pointer, also when it moved since the last tick
        auto curseur = child("curseur");
        rt::Point p = pointeur();
        curseur->setPosition(p.x, p.y);
        auto mobile = child(c_.mobile);
        // A click that touches the mobile takes the recorded position, entry noPt - 1; a miss
        // leaves the marker where it already stands, but still shows it and counts it.
        if (mobile && curseur->hitTestObject(*mobile) && std::size_t(noPt) <= c_.positions.size())
            std::tie(x, y) = c_.positions[std::size_t(noPt - 1)];
        placerMarqueur(noPt, x, y);
        ++noPt;
        // Past the last image, a looping video starts again at 1 and another stays on its last
        // image.
        if (c_.boucle && v->currentFrame() >= v->totalFrames())
            v->gotoAndStop(1);
        else
            v->gotoAndStop(std::min(v->currentFrame() + 1, v->totalFrames()));
        return;
    }
    item = 3;
    // A negative x in dernier means there is no final marker to add.
    if (c_.dernier.first >= 0) placerMarqueur(nMax, c_.dernier.first, c_.dernier.second);
    if (c_.boucle) v->gotoAndStop(1);
    if (c_.cacherMobile) child(c_.mobile)->setVisible(false);
}

void TabletteTP::placerRepere()
{
    // ctrlRepere stays on after the axes are placed; this test makes further clicks do nothing.
    if (item != 1) return;
    clip(c_.avantRepere)->gotoAndStop(1);
    placerAxes(c_.origine.first, c_.origine.second);
    item = 2;
}

}  // namespace tp507
