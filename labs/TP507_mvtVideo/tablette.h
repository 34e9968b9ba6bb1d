#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/clip.h"

namespace tp507 {

// What tells one TP tablet from another: its video, targets, constants and tables.
struct ConfigTablette {
    std::string video;            // the clip the video tools step ("main")
    std::string videoLiee;        // stepped with it by the video tools ("bille"); "" for none
    std::string mobile;           // pointing target ("main.balle")
    std::string cibleRepere;      // axes target ("main")
    std::vector<std::string> attenues;  // dimmed at the sheet step
    bool regleVerticale = false;  // the ruler stands vertical: scale read on y
    bool secondPointToujours = false;
    double seuil = 300;
    int nMax = 0;
    int marqueurs = 0;
    int feuille = 1;
    bool cacherMobile = false;    // the ending press hides the moving object
    bool boucle = false;          // pointing steps back to image 1 from the last one
    bool jouerLie = false;        // "Lecture" plays both clips until the video's last image
    std::vector<std::pair<double, double>> positions;  // marker k takes entry k - 1
    std::pair<double, double> origine{};  // axes origin; NaN x: the axes target's place
    std::pair<double, double> dernier{};  // where the ending press puts marker nMax; x < 0: none
    std::string avantRepere;      // sent to its image 1 before the axes are placed
    std::vector<std::vector<std::string>> colonnes;  // num, date, abs, ord[, vit], 13 rows each
};

// A video-analysis tablet of the TP screens: scale on a filmed ruler, axes, pointing of the
// successive positions and a fixed spreadsheet; the main clip reads `item`, `longueur`,
// `flechH` and `noPt` and fills `mesure` from its keypad.
class TabletteTP : public rt::Clip {
public:
    explicit TabletteTP(ConfigTablette c = {});

    int item = 0;
    bool ctrlEchelle = false, ctrlRepere = false, ctrlPoint = false, ctrlPlay = false;
    std::string noBt;
    int noPt = 1;
    int nMax = 0;
    unsigned xR = 0, yR = 0;
    unsigned longueur = 0;

    void arreterOutils();  // the main clip's road out: modes off, system pointer back

private:
    void initialiser();
    void actualiser();
    void expliquer(rt::Event& e);
    void expliquerRien();
    void actionVideo(rt::Event& e);
    void cliquerDown(rt::Event& e);
    void masquerTableur();

    void curseurEtZone();
    void terminerEchelle();
    void eclairer();
    void etapeTableur();
    void outilVideo(int outil);
    void allerImage1();
    void pointer();
    void placerRepere();
    void echelle();

    rt::Ref<rt::Clip> clip(const std::string& chemin) const;
    rt::Point pointeur() const;
    double lireRegle() const;  // s: the place under the pointer along the ruler
    bool dansZone() const;

    ConfigTablette c_;
    std::string cibleActive_;
    bool pointeurCache_ = false;
};

}  // namespace tp507
