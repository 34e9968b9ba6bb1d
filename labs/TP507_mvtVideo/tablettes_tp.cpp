/*
 * Describes the four TP tablets as data: each builder fills a ConfigTablette, and the matching
 * constructor hands it to TabletteTP, which holds the behaviour. A builder sets what differs from
 * the struct's defaults. Marker positions are pixels while the sheet columns are ready-made texts
 * with decimal commas, and nothing computes one from the other, so a change to either must be
 * carried over by hand. Canon2 is a separate clip that stops itself at two frames.
 */
#include "tablettes_tp.h"

namespace tp507 {

namespace {

using Colonne = std::vector<std::string>;
// A heading and twelve values make the 13 rows a column needs; the dates advance by 0,05 s per
// row.
const Colonne kNumeros{"Numéro", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
const Colonne kDates{"Date (s)", "0", "0,05", "0,1", "0,15", "0,2", "0,25", "0,3", "0,35", "0,4", "0,45", "0,5", "0,55"};

// The markers stand where the sheets' rows put them at the filmed ruler's 5 px to the centimetre
// from the axes origin, so that a pupil measuring on the picture reads what the sheet lists.
ConfigTablette chute()
{
    ConfigTablette c;
    c.video = "main";
    c.mobile = "main.balle";
    c.cibleRepere = "main";
    c.attenues = {};
    c.regleVerticale = true;
    c.secondPointToujours = true;
    c.seuil = 150;
    c.nMax = 11;
    c.marqueurs = 14;
    c.feuille = 1;
    c.cacherMobile = true;
    // Ordinates are (y - 30) / 5: 31.5 gives 0,3 and 96.5 gives 13,3. The ten entries stop one
    // short of nMax, so the sheet's eleventh row, 16,5, has no position here. The list type is
    // spelled out because whole and decimal literals together would not let the compiler deduce
    // it.
    for (double y : std::initializer_list<double>{30, 31.5, 34, 38, 44, 50, 58.5, 70, 82.5, 96.5})
        c.positions.push_back({110, y});
    // at the ball's first position, the y axis downwards: the fall's ordinates grow
    c.origine = {110, 30};
    c.dernier = {-1, -1};
    Colonne numeros = kNumeros, dates = kDates;
    // This sheet ends at row 11. The last row is blanked in copies, leaving the shared constants
    // whole for the other tablets and the column at 13 rows.
    numeros[12] = dates[12] = "";
    c.colonnes = {numeros, dates,
                  {"Abscisse (cm)", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", ""},
                  {"Ordonnée (cm)", "0", "0,3", "0,8", "1,6", "2,8", "4", "5,7", "8", "10,5", "13,3", "16,5", ""}};
    return c;
}

ConfigTablette canon()
{
    ConfigTablette c;
    c.video = "canon";
    c.mobile = "canon.boulet";
    c.cibleRepere = "canon";
    c.nMax = 15;
    c.marqueurs = 15;
    c.feuille = 2;
    // Measured from the origin (29, 127) at 5 px per centimetre, the second entry gives (45.5 -
    // 29) / 5 = 3,3 and (104.5 - 127) / 5 = -4,5. The sheet lists the first twelve entries; the
    // last three have no row.
    c.positions = {{29, 110.75},  {45.5, 104.5}, {61.5, 99.5}, {75.5, 95.75}, {89, 90.75},
                   {101.5, 88.25}, {111.5, 88.25}, {120, 87},   {128, 87},    {137, 87},
                   {151.5, 96},   {171.5, 108.5}, {193.5, 124.5}, {204, 127},  {214, 127}};
    // on the ground under the muzzle, the y axis downwards: the rising ball's ordinates are negative
    c.origine = {29, 127};
    // Must follow the filling of positions, since back() on an empty vector is undefined. It
    // yields (214, 127), the place of marker 15.
    c.dernier = c.positions.back();
    c.colonnes = {kNumeros, kDates,
                  {"x (cm)", "0", "3,3", "6,5", "9,3", "12", "14,5", "16,5", "18,2", "19,8", "21,6", "24,5", "28,5"},
                  {"y (cm)", "-3,25", "-4,5", "-5,5", "-6,25", "-7,25", "-7,75", "-7,75", "-8", "-8", "-8", "-6,2", "-3,7"},
                  {"vx (m/s)", "0,66", "0,62", "0,57", "0,53", "0,48", "0,4", "0,35", "0,31", "0,35", "0,57", "0,8",
                   "0,88"}};
    return c;
}

ConfigTablette bille()
{
    ConfigTablette c;
    c.video = "paillasse";
    c.videoLiee = "paillasse.bille";
    c.mobile = "paillasse.bille";
    c.cibleRepere = "paillasse.bille";
    c.avantRepere = "paillasse.bille";
    c.jouerLie = true;
    c.nMax = 17;
    c.marqueurs = 17;
    c.feuille = 1;
    // The ball stays at y = 127, the origin's height, hence the zero ordinates. Abscissas are (x -
    // 49) / 5: 68.5 gives 3,9 and 144.5, the twelfth, gives 19,1. There are sixteen entries for an
    // nMax of 17, and no place is set for the last marker.
    for (double x : std::initializer_list<double>{49, 68.5, 85, 97.5, 108.5, 118, 125, 130.5, 135, 139, 142, 144.5,
                                                  146.5, 148, 149, 149.5})
        c.positions.push_back({x, 127});
    c.origine = {49, 127};
    c.dernier = {-1, -1};
    c.colonnes = {kNumeros, kDates,
                  {"Abscisse (cm)", "0", "3,9", "7,2", "9,7", "11,9", "13,8", "15,2", "16,3", "17,2", "18", "18,6", "19,1"},
                  {"Ordonnée (cm)", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}};
    return c;
}

ConfigTablette aimant()
{
    ConfigTablette c;
    c.video = "aimant";
    c.mobile = "aimant";
    c.cibleRepere = "aimant";
    c.avantRepere = "aimant";
    c.attenues = {"bobine"};
    c.seuil = 200;
    c.nMax = 16;
    c.marqueurs = 16;
    c.feuille = 2;
    c.boucle = true;
    // Sixteen steps of 22,5° make a full turn, so the place after the last entry is the first
    // again, which is what boucle relies on.
    c.positions = {{142, 89}, {141, 80}, {137, 71}, {129, 67}, {120, 66}, {111, 67}, {103, 71}, {97, 80},
                   {95, 89},  {97, 97},  {103, 104}, {111, 110}, {120, 112}, {129, 110}, {137, 104}, {141, 97}};
    c.origine = {118, 89};
    // The same place as the sixteenth entry of positions, written out a second time: move both
    // together.
    c.dernier = {141, 97};
    // The constant speed follows from the circle: 22,5° at 4,8 cm is an arc of about 1,885 cm,
    // covered in 0,05 s, or 0,377 m/s, cut to 0,37.
    c.colonnes = {kNumeros, kDates,
                  // the markers' circle: 4,8 cm about the origin, 22,5° per image, the y axis downwards
                  {"x (cm)", "4,8", "4,4", "3,4", "1,8", "0", "-1,8", "-3,4", "-4,4", "-4,8", "-4,4", "-3,4", "-1,8"},
                  {"y (cm)", "0", "-1,8", "-3,4", "-4,4", "-4,8", "-4,4", "-3,4", "-1,8", "0", "1,8", "3,4", "4,4"},
                  {"v (m/s)", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37", "0,37",
                   "0,37"}};
    return c;
}

}  // namespace

OrdiTabletteTP1::OrdiTabletteTP1() : TabletteTP(chute()) {}
OrdiTabletteTP2::OrdiTabletteTP2() : TabletteTP(canon()) {}
OrdiTabletteTP3::OrdiTabletteTP3() : TabletteTP(bille()) {}
OrdiTabletteTP4::OrdiTabletteTP4() : TabletteTP(aimant()) {}

Canon2::Canon2()
{
    // Both scripts just stop the clip, so other code has to play or step it on from frame 1.
    frameScript(1, [this] {
        stop();
        child("canon0")->setMouseEnabled(false);
    });
    frameScript(16, [this] { stop(); });
}

}  // namespace tp507
