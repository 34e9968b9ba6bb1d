#pragma once

#include <string>

#include "platform/core/clip.h"

namespace tp507 {

// What the video-analysis tablets share: the tool flags, the cursor in the active area, the
// scale on the filmed ruler, the axes and the tools' captions. The tour and the TP tablets
// derive and bring their step machine; the main clip reads `item`, `longueur`, `flechH`, `noPt`.
class TabletteVideo : public rt::Clip {
public:
    TabletteVideo();

    int item = 0;
    bool ctrlEchelle = false, ctrlRepere = false, ctrlPoint = false, ctrlPlay = false;
    std::string noBt;
    int noPt = 1;
    int nMax = 0;
    unsigned xR = 0, yR = 0;
    unsigned longueur = 0;

    // Every road out of the tablet's screen: modes off, update ended, system pointer back.
    void arreterOutils();

protected:
    // Set-up shared by every tablet: modes off, ruler origin, cursor, axes and scale points hidden.
    void preparer();
    void demarrer();  // the per-tick update starts
    // The tool buttons `bt1` to `bt9`: the pointer over one explains it, off it clears the
    // caption, and `appui` on it runs the tablet's `action`.
    template <class T, class A>
    void brancherOutils(T* self, void (T::*expliquer)(rt::Event&), rt::Ev appui, A action)
    {
        for (int k = 1; k <= 9; ++k) {
            auto bt = child("bt" + std::to_string(k));
            bt->on(rt::Ev::Enter, self, expliquer);
            bt->on(rt::Ev::Leave, static_cast<TabletteVideo*>(self), &TabletteVideo::expliquerRien);
            bt->on(appui, self, action);
        }
    }
    virtual void actualiser() = 0;
    virtual void cliquerDown(rt::Event& e) = 0;

    // The press goes to the current mode's target only; the cursor follows the pointer in the area.
    void curseurEtZone(double xMax, const std::string& pointage, const std::string& repere);
    // A press on the ruler in scale mode; the second point shows only where `toujours` or it moved.
    void echelle(bool toujours, bool verticale);
    // Both points placed: the segment and `longueur`; true once done.
    bool terminerEchelle(double seuil, bool verticale);
    void placerAxes(double x, double y);
    // The hovered tool: `noBt` and the caption; 0 when the name holds no tool digit.
    unsigned survoler(rt::Event& e);
    void expliquerRien();
    void eclairer(int actif);  // tools 6 to 9: the active one lit, the others dimmed

    rt::Ref<rt::Clip> clip(const std::string& chemin,
                           std::source_location where = std::source_location::current()) const;
    rt::Point pointeur() const;

    static constexpr int kPointage = 6, kEchelle = 7, kRepere = 8, kTableur = 9;

private:
    double lireRegle(bool verticale) const;  // s: the place under the pointer along the ruler
    void montrerPointeur();

    bool pointeurCache_ = false;
};

}  // namespace tp507
