#pragma once

#include <array>

#include "tablette_video.h"

namespace tp507 {

// The tablet of the guided tour: the filmed roll from image 15 to 87, stepped five images at a
// time, the length checked by the tablet itself, twelve pointed positions, and the results on
// its frame 2. The screen writes its lines from `item`, 0 to 8.
class OrdiTablette2 : public TabletteVideo {
public:
    OrdiTablette2();

    // The angle of the ball's drawing on each image of the video.
    std::array<int, 103> acceleration{};

private:
    void initialiser();
    void montrerResultats();
    void actualiser() override;
    void cliquerDown(rt::Event& e) override;
    void expliquer(rt::Event& e);
    void actionMvt();

    void jouer();
    void verifierLongueur();
    void allerImage(int image);  // the video stops there and the ball takes its angle
    int image() const;
    void outilsVideoFinis();      // playing, axes and pointing modes off
    rt::Point placeDuBallon() const;
};

}  // namespace tp507
