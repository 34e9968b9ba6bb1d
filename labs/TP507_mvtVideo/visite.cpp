/*
 * Leads the pupil through the tablet's tools as a step machine on `item`: scale (up to 2), typed
 * length (3), axes (4 and 5), pointing (6), spreadsheet (7), results (8). Hovering a button
 * records it in noBt, a click makes actionMvt arm a mode or move the video, and a press on the
 * target reaches cliquerDown. actualiser looks at what these left behind at each tick and moves
 * `item` on. Tools 6 to 9 do nothing useful out of their step, which keeps the order.
 */
#include "visite.h"

#include <cmath>

#include "kit/activite_tp.h"
#include "platform/core/text_field.h"

namespace tp507 {

namespace {
constexpr int kPremiere = 15, kDerniere = 87, kPas = 5;
constexpr int kMarqueurs = 14, kPointages = 12;
constexpr double kVue = 0.72;  // the video inside the tablet
constexpr double kSeuil = 300;
const char* const kBallon = "aniMvt.ballon";

// Rotation of the ball for each image number, whatever the name suggests. allerImage's clamp to
// 0..102 matches the 103 entries, so a change of size must be made there too.
constexpr std::array<int, 103> kAcceleration{
    0,   11,  22,  33,  35,  37,  39,  43,  47,  51,  56,  61,  66,  72,  78,  84,   91,   98,   105,  113,  121,
    129, 139, 149, 159, 170, 181, 192, 204, 216, 228, 241, 254, 267, 281, 295, 309,  325,  341,  357,  374,  391,
    408, 425, 442, 459, 477, 495, 513, 531, 549, 567, 585, 603, 621, 639, 657, 675,  692,  709,  726,  742,  758,
    774, 789, 804, 819, 833, 847, 861, 874, 887, 900, 911, 922, 933, 943, 953, 963,  972,  981,  990,  998,  1006,
    1014, 1020, 1026, 1032, 1037, 1042, 1047, 1051, 1055, 1059, 1062, 1065, 1068, 1069, 1070, 1071, 1082, 1093, 1104};
}  // namespace

OrdiTablette2::OrdiTablette2()
{
    frameScript(1, [this] { initialiser(); });
    frameScript(2, [this] { montrerResultats(); });
}

void OrdiTablette2::initialiser()
{
    // Comes first because it resets item, noPt and the flags; demarrer comes last so that the
    // first tick finds everything in place.
    preparer();
    acceleration = kAcceleration;
    nMax = kMarqueurs;
    for (int k = 1; k <= kMarqueurs; ++k) child("pt" + std::to_string(k))->setVisible(false);
    auto tab = child<rt::TextField>("affichageTab");
    tab->setText("");
    tab->setMouseEnabled(false);
    clip("aniMvt")->gotoAndStop(kPremiere);
    brancherOutils(this, &OrdiTablette2::expliquer, rt::Ev::Click, &OrdiTablette2::actionMvt);
    demarrer();
}

void OrdiTablette2::montrerResultats()
{
    item = 8;
    // noPt is the number of the next marker, 15 once all are placed; the bound avoids asking for a
    // pt15.
    for (int k = 1; k <= std::min(noPt, kMarqueurs); ++k) child("pt" + std::to_string(k))->setVisible(false);
}

int OrdiTablette2::image() const
{
    return clip("aniMvt")->currentFrame();
}

void OrdiTablette2::allerImage(int n)
{
    // Image and rotation change together: image 15 turns the ball to 84, image 20 to 121. Moving
    // the video directly would leave the old rotation.
    clip("aniMvt")->gotoAndStop(n);
    child(std::string(kBallon) + ".ballon2")->setRotation(acceleration[std::size_t(std::clamp(n, 0, 102))]);
}

void OrdiTablette2::outilsVideoFinis()
{
    ctrlPlay = ctrlRepere = ctrlPoint = false;
}

rt::Point OrdiTablette2::placeDuBallon() const
{
    auto video = child("aniMvt");
    auto ballon = child(kBallon);
    // The ball's coordinates are inside the scaled video: a ball at x = 100 there stands 72 px
    // right of the video's own x.
    return {video->x() + ballon->x() * kVue, video->y() + ballon->y() * kVue};
}

void OrdiTablette2::actualiser()
{
    // The tests below are separate ifs in step order, so one tick can pass through several steps:
    // a finished scale goes from 2 to 3 and has its length checked at once.
    jouer();
    curseurEtZone(210, kBallon, kBallon);
    if (item == 2 && terminerEchelle(kSeuil, false)) item = 3;
    auto tab = child<rt::TextField>("affichageTab");
    if (item == 0) {
        eclairer(kEchelle);
        // The text comes from expliquer, so hovering a tool button is what ends step 0.
        if (!tab->text().empty()) item = 1;
    }
    if (item == 3) verifierLongueur();
    if (item == 4) eclairer(kRepere);
    if (item == 5) {
        tab->setText("");
        // placerAxes shows this arrow; its visibility is the signal that the axes are placed.
        if (child("flechH")->visible()) item = 6;
    }
    if (item == 6) {
        eclairer(kPointage);
        ctrlEchelle = false;
    }
    if (item == 7) {
        eclairer(kTableur);
        ctrlPoint = ctrlRepere = ctrlEchelle = false;
    }
}

void OrdiTablette2::jouer()
{
    auto video = clip("aniMvt");
    // Playing means one allerImage per tick, so the rotation keeps up. At the last image, or when
    // idle, the other branch holds the video still.
    if (ctrlPlay && video->currentFrame() < kDerniere) {
        allerImage(video->currentFrame() + 1);
    } else {
        ctrlPlay = false;
        video->stop();
    }
}

// Compared as texts: "010" is not the 10 centimetres of the scale.
void OrdiTablette2::verifierLongueur()
{
    // Checked at every tick of step 3, so the message follows the typing without a confirm button,
    // and an emptied field clears it.
    const std::string& saisie = child<rt::TextField>("mesure.valeur")->text();
    auto tab = child<rt::TextField>("affichageTab");
    if (saisie == std::to_string(longueur)) {
        tab->setText("");
        item = 4;
    } else if (saisie.empty()) {
        tab->setText("");
    } else {
        tab->setText("La mesure ne correspond pas à la distance entre les 2 points !");
    }
}

void OrdiTablette2::expliquer(rt::Event& e)
{
    unsigned n = survoler(e);
    if (n == 0) return;
    auto tab = child<rt::TextField>("affichageTab");
    // From step 2 on this text area serves the length check, so hovering clears it instead of
    // explaining the tool.
    if (item >= 2) {
        tab->setText("");
        return;
    }
    auto* lab = dynamic_cast<kit::ActiviteTP*>(parent());
    if (!lab) return;
    // The five video tools share one message; tool 6 reads mess_MD226, tool 9 mess_MD229.
    tab->setText(lab->message(n <= 5 ? std::string("mess_MD221") : "mess_MD22" + std::to_string(n)));
}

void OrdiTablette2::actionMvt()
{
    child<rt::TextField>("explication")->setText("");
    // The click acts on the tool last hovered; with none yet, 0 falls to the default case.
    int n = noBt.empty() ? 0 : noBt[0] - '0';
    int f = image();
    switch (n) {
        case 1:
            allerImage(kPremiere);
            outilsVideoFinis();
            break;
        case 2:
            if (f > kPremiere) allerImage(f - kPas);
            outilsVideoFinis();
            break;
        case 3:
            if (f < kDerniere) ctrlPlay = true;
            allerImage(f);
            ctrlRepere = ctrlPoint = false;
            break;
        case 4:
            if (f < kDerniere) allerImage(f + kPas);
            outilsVideoFinis();
            break;
        case 5:
            // Pausing rounds to the nearest multiple of kPas, so that later steps of five fall on
            // the images used for pointing: 47 gives 45, 48 gives 50.
            allerImage(kPas * int(std::floor(f * 2 / 10.0 + 0.5)));
            outilsVideoFinis();
            break;
        case kPointage:
            if (item != 6) break;
            allerImage(kPremiere);
            ctrlPlay = ctrlRepere = false;
            ctrlPoint = true;
            break;
        case kEchelle:
            // Once the length has been measured the scale cannot be taken again; before that, a
            // new click re-arms the mode.
            if (item >= 3) {
                ctrlEchelle = false;
                break;
            }
            allerImage(kPremiere);
            outilsVideoFinis();
            ctrlEchelle = true;
            item = 2;
            break;
        case kRepere:
            // again while placing: a video tool turned the axes mode off, and nothing else can
            if (item != 4 && item != 5) break;
            allerImage(kPremiere);
            ctrlPlay = ctrlPoint = false;
            ctrlRepere = true;
            item = 5;
            break;
        case kTableur:
            if (item != 7) break;
            // Otherwise the pointer leaving the button would still run expliquerRien after the
            // jump to frame 2. The cast repeats the one in brancherOutils, so the same object and
            // method are named.
            child("bt9")->off(rt::Ev::Leave, static_cast<TabletteVideo*>(this), &OrdiTablette2::expliquerRien);
            arreterOutils();
            gotoAndStop(2);
            break;
        default:
            break;
    }
}

void OrdiTablette2::cliquerDown(rt::Event&)
{
    if (ctrlPoint) {
        if (noPt <= nMax) {
            auto m = child("pt" + std::to_string(noPt));
            setChildIndex(m.get(), numChildren() - 1);
            // The marker takes the ball's place, not the pointer's, and must do so before the
            // image steps on below. An unbroken run puts markers 1 to 12 on images 15, 20 and so
            // on to 70; the twelfth makes noPt 13 and opens step 7.
            rt::Point p = placeDuBallon();
            m->setPosition(p.x, p.y);
            m->setVisible(true);
            ++noPt;
            if (noPt > kPointages) item = 7;
        }
        if (image() < kDerniere) allerImage(image() + kPas);
    }
    // Axes are accepted on the first image alone, so their origin is the ball's starting place.
    if (ctrlRepere && image() == kPremiere) {
        rt::Point p = placeDuBallon();
        placerAxes(p.x, p.y);
    }
    if (ctrlEchelle) echelle(true, false);
}

}  // namespace tp507
