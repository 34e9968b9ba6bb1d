/*
 * Simulates recording a note and zooming into its curve. enregistrer sets the zoom limits, picks
 * the curve and starts its reveal; presses on the zoom buttons then change `zoom` and rescale the
 * curve at once. The buttons' visibility and the measuring overlay follow at the next refresh, in
 * actualiserExao. The mask's frame and the label's visibility serve as the state that the two
 * queries report.
 */
#include "acquisition.h"

#include <algorithm>

#include "platform/core/text_field.h"

namespace tp310 {

namespace {
constexpr int kZoomMaxi = 10;
constexpr int kZoomMesure = 5;
constexpr double kLargeurMesure = 200;  // 0,1 s at the measuring zoom
constexpr double kEcartFleche = 2;
}

CourbesMask::CourbesMask()
{
    frameScript(1, [this] {
        stop();
        child("courbe0")->setX(0);
    });
}

AcquisAudio::AcquisAudio()
{
    members().expose("zoom", &zoom);
    frameScript(1, [this] {
        stop();
        child<rt::Clip>("graphique.courbe")->gotoAndStop(1);
        zoom = 1;
        appliquerZoom();
        for (const char* b : {"Bt_Zooms.Bt_ZoomP", "Bt_Zooms.Bt_ZoomM"}) {
            auto bouton = child(b);
            bouton->setHandCursor(true);
            bouton->on(rt::Ev::Press, this, &AcquisAudio::zoomerCourbe);
        }
        on(rt::Ev::Refresh, this, &AcquisAudio::actualiserExao);
    });
}

// Rewinds the clips only; `zoom` and its limits keep the values of the last recording.
void AcquisAudio::preparer()
{
    child<rt::Clip>("graphique")->gotoAndStop(1);
    child<rt::Clip>("graphique.courbe")->gotoAndStop(1);
    child<rt::Clip>("graphique.courbe.masque")->gotoAndStop(1);
    child("accueil")->setVisible(true);
    child("accueil.btLancer")->setHandCursor(true);
}

void AcquisAudio::zoomerCourbe(rt::Event& e)
{
    // Presses that come before the next tick hides a button stay at the limit.
    if (!zoomMini || !zoomMaxi || !e.currentTarget) return;
    const int pas = e.currentTarget->name() == "Bt_ZoomP" ? 1 : -1;
    // Clamping needs the lower limit to be no greater than the upper one, so a recording's `mini`
    // must not exceed 10. At zoom 10 a further "plus" press leaves 10.
    zoom = std::clamp(zoom + pas, *zoomMini, *zoomMaxi);
    appliquerZoom();
}

void AcquisAudio::appliquerZoom()
{
    // Dividing by 10.0 keeps the fraction: zoom 5 gives a scale of 0.5, where integer division
    // would give 0.
    child("graphique.courbe.courbe0")->setScaleX(zoom / 10.0);
}

void AcquisAudio::enregistrer(int courbe, int mini, const std::string& lecture)
{
    zoomMaxi = kZoomMaxi;
    zoomMini = mini;
    zoom = mini;
    appliquerZoom();
    // Playing from frame 1 replays the reveal and makes enregistrementComplet false again until
    // the last frame.
    child<rt::Clip>("graphique.courbe.masque")->gotoAndPlay(1);
    child<rt::Clip>("graphique.courbe.courbe0")->gotoAndStop(courbe);
    child<rt::Clip>("graphique.decalage")->gotoAndStop(courbe);
    zoomOK = kZoomMesure;
    child<rt::TextField>("graphique.etiqFreq")->setText(lecture);
    // Hides the previous note's overlay at once; the next refresh shows it again if the new zoom
    // is the measuring one.
    for (const char* n : {"graphique.decalage", "graphique.etiqFreq", "graphique.flecheG", "graphique.flecheD"})
        child(n)->setVisible(false);
}

void AcquisAudio::actualiserExao()
{
    // Unset limits count as false, so both buttons stay hidden before the first recording.
    child("Bt_Zooms.Bt_ZoomM")->setVisible(zoomMini && zoom > *zoomMini);
    child("Bt_Zooms.Bt_ZoomP")->setVisible(zoomMaxi && zoom < *zoomMaxi);
    auto echelle = child<rt::Clip>("graphique.echelleTps");
    auto decalage = child("graphique.decalage");
    auto flecheG = child("graphique.flecheG");
    auto flecheD = child("graphique.flecheD");
    auto etiquette = child("graphique.etiqFreq");
    const bool mesure = zoomOK && zoom == *zoomOK;
    echelle->gotoAndStop(mesure ? 2 : 1);
    for (const auto& o : {decalage, flecheG, flecheD, etiquette}) o->setVisible(mesure);
    if (!mesure) return;
    // The width comes first because the right arrow is placed from it, and the label is then
    // centred between the arrows' x positions. With an arrow 10 wide, its x is 200 + 10 + 2 = 212.
    decalage->setWidth(kLargeurMesure);
    flecheD->setX(decalage->width() + flecheD->width() + kEcartFleche);
    etiquette->setX((flecheG->x() + flecheD->x() - etiquette->width()) / 2);
}

// Reflects the last refresh, so a zoom press shows here only after the next one.
bool AcquisAudio::mesureAffichee() const { return child("graphique.etiqFreq")->visible(); }

bool AcquisAudio::enregistrementComplet() const
{
    return child<rt::Clip>("graphique.courbe.masque")->currentFrame() == CourbesMask::kMasqueComplet;
}

}  // namespace tp310
