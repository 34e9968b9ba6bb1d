#include "kit/nom_instance.h"
#include "platform/core/text_field.h"
#include "exemples.h"
#include "tp507.h"

namespace tp507 {

// Méthodes 2 and 3: an example shows while its numbered badge is held.
void TP507::initialiserBadges()
{
    auto ecran = child<rt::Clip>("tablette3");
    ecran->gotoAndStop(1);
    ecran->setMouseChildren(false);
    etape = 0;
    ctrlDown = false;
    ctrl[1] = ctrl[2] = ctrl[3] = false;
    for (int k = 1; k <= 3; ++k) {
        auto badge = child("btAvis" + std::to_string(k));
        badge->on(rt::Ev::Press, this, &TP507::allerEtape);
        badge->on(rt::Ev::Release, this, &TP507::allerEtape);
        badge->on(rt::Ev::Leave, this, &TP507::allerEtape0);
    }
}

void TP507::allerEtape(rt::Event& e)
{
    if (!e.currentTarget) return;
    ctrlDown = e.type == rt::Ev::Press;
    unsigned k = kit::chiffreDuNom(*e.currentTarget, 6);
    if (k < 1 || k > 3) return;
    etape = int(k) + (currentFrame() == 5 ? 4 : 0);
}

void TP507::allerEtape0()
{
    etape = 0;
}

// `premier` names the screen's messages (mess_MD30 or mess_MD40); `decalage` its badge steps.
void TP507::actualiserBadges(int premier, int decalage)
{
    champ("affichage")->setText("");
    auto ecran = child<rt::Clip>("tablette3");
    std::string base = "mess_MD" + std::to_string(premier / 10);
    ligne1.clear();
    ligne2.clear();
    ligne3.clear();
    ligne4.clear();
    if (etape == 0) {
        ligne1 = message(base + "0");
        ligne4 = message(ctrl[1] && ctrl[2] && ctrl[3] ? std::string("mess_MD02") : base + "1");
        ecran->gotoAndStop(1);
        ecran->setMouseChildren(false);
        return;
    }
    int badge = etape - decalage;
    if (badge < 1 || badge > 3) return;
    ligne2 = message(base + std::to_string(badge + 1));
    ecran->gotoAndStop(decalage == 0 ? etape + 1 : etape);
    ctrl[std::size_t(badge)] = true;
    if (badge == 1 || decalage > 0) animerScooter();
    if (badge == 2 && decalage == 0) animerHorloge();
    if (badge == 3 && decalage == 0) animerRebond();
}

// Held at its start while the badge is pressed; the release lets it run to its last image.
void TP507::animerScooter()
{
    auto scooter = child<rt::Clip>("tablette3.scooter");
    auto roues = {child<rt::Clip>("tablette3.scooter.scooter0.r1"), child<rt::Clip>("tablette3.scooter.scooter0.r2")};
    if (ctrlDown) {
        scooter->gotoAndStop(1);
        for (const auto& r : roues) r->stop();
    } else if (scooter->currentFrame() < scooter->totalFrames()) {
        scooter->play();
        for (const auto& r : roues) r->play();
    } else {
        scooter->stop();
    }
}

// Two turns after the release, then it stops on its last image when the third reaches image 12.
void TP507::animerHorloge()
{
    auto horloge = child<Horloge>("tablette3.horloge");
    if (!horloge) return;
    if (ctrlDown)
        horloge->gotoAndPlay(1);
    else if (horloge->noCycle < 2)
        horloge->play();
    else if (horloge->currentFrame() == 12)
        horloge->gotoAndStop(horloge->totalFrames());
}

void TP507::animerRebond()
{
    auto rebond = child<rt::Clip>("tablette3.rebond");
    if (ctrlDown)
        rebond->gotoAndStop(1);
    else if (rebond->currentFrame() < rebond->totalFrames())
        rebond->play();
    else
        rebond->stop();
}

}  // namespace tp507
