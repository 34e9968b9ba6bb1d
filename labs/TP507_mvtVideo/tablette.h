#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tablette_video.h"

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
    std::pair<double, double> origine{};  // axes origin
    std::pair<double, double> dernier{};  // where the ending press puts marker nMax; x < 0: none
    std::string avantRepere;      // sent to its image 1 before the axes are placed
    std::vector<std::vector<std::string>> colonnes;  // num, date, abs, ord[, vit], 13 rows each
};

// A video-analysis tablet of the TP screens: scale on a filmed ruler, axes, pointing of the
// successive positions and a fixed spreadsheet.
class TabletteTP : public TabletteVideo {
public:
    explicit TabletteTP(ConfigTablette c = {});

private:
    void initialiser();
    void actualiser() override;
    void cliquerDown(rt::Event& e) override;
    void expliquer(rt::Event& e);
    void actionVideo(rt::Event& e);
    void masquerTableur();

    void eclairerEtape();
    void etapeTableur();
    void outilVideo(int outil);
    void allerImage1();
    void pointer();
    void placerRepere();
    void placerMarqueur(int k, double x, double y);

    ConfigTablette c_;
    std::vector<bool> places_;  // the markers placed so far, by number
};

}  // namespace tp507
