/*
 * Lets two switches and two lamps be dropped onto a drawn circuit, snaps them to spots and counts
 * the well-placed ones. The current frame is the circuit number and selects the drop rules, the
 * conflict rules, the accepted places and the answer. Entering a frame sends the dipoles home and
 * attaches the drag handlers. A release then snaps, separates and counts, in that order, because
 * the count compares positions exactly. The lab clip reads the total in notDrag, then freezes the
 * pieces as they lie or moves them to the answer.
 */
#include "schema_drag_drop.h"

#include <cmath>
#include <optional>
#include <vector>

#include "kit/garde.h"
#include "platform/core/text_field.h"

namespace tp505 {

namespace {

enum class Zone { Haut, Gauche, Milieu, Droite, DoubleHaut, DoubleBas };

// Bounds are strict, so a point on an edge is outside: x = 200 belongs to neither Milieu nor
// Droite. The Double zones overlap those two, but no rule list mixes the two families.
bool dans(Zone z, double x, double y)
{
    switch (z) {
        case Zone::Haut: return 65 < x && x < 165 && 50 < y && y < 80;
        case Zone::Gauche: return 25 < x && x < 60 && 100 < y && y < 190;
        case Zone::Milieu: return 160 < x && x < 200 && 90 < y && y < 190;
        case Zone::Droite: return 200 < x && x < 240 && 90 < y && y < 190;
        case Zone::DoubleHaut: return 180 < x && x < 220 && 75 < y && y < 115;
        case Zone::DoubleBas: return 180 < x && x < 220 && 180 < y && y < 220;
    }
    return false;
}

constexpr double kAlphaInutile = 0.375;
// Each spot lies inside a zone that leads to it, and the homes at y = 30 lie outside the zones.
// Snapping again a dipole that has not moved therefore leaves it in place; a spot moved out of its
// zone would send its dipole home at the next release.
const Place kHaut{115, 67, 0}, kGauche{39, 145, 90};
const Place kInterMilieu{180, 110, 90}, kInterDroite{218, 110, 90};
const Place kLampeMilieu{180, 180, 90}, kLampeDroite{218, 180, 90};
const Place kLampeMilieuHaute{180, 140, 90}, kLampeDroiteHaute{218, 140, 90};
const Place kDoubleHaut{200, 95, 90}, kDoubleBas{200, 200, -90};

using Regles = std::vector<std::pair<Zone, Place>>;

const Regles kInterrupteur = {{Zone::Haut, kHaut}, {Zone::Gauche, kGauche}, {Zone::Milieu, kInterMilieu},
                              {Zone::Droite, kInterDroite}};
const Regles kLampe = {{Zone::Haut, kHaut}, {Zone::Gauche, kGauche}, {Zone::Milieu, kLampeMilieu},
                       {Zone::Droite, kLampeDroite}};
const Regles kDouble = {{Zone::DoubleHaut, kDoubleHaut}, {Zone::DoubleBas, kDoubleBas}};

Regles partout(Place p)
{
    return {{Zone::Haut, p}, {Zone::Gauche, p}, {Zone::Milieu, p}, {Zone::Droite, p}};
}

// Gives the zones that accept dipole k (0 and 1 are switches, 2 and 3 lamps) and the spot each
// zone leads to. An empty list makes placer send the dipole home.
Regles reglesDe(int circuit, int k)
{
    switch (circuit) {
        case 1:
        case 2:
            if (k == 0) return kInterrupteur;
            if (k == 1) return {{Zone::DoubleHaut, kDoubleHaut}};
            return kLampe;
        case 3: return k < 2 ? kInterrupteur : kLampe;
        case 4:
            if (k < 2) return kInterrupteur;
            // Each lamp has one spot here, reached from whichever of the four zones it is dropped
            // in.
            return partout(k == 2 ? kLampeMilieuHaute : kLampeDroite);
        case 5:
            if (k < 2) return kDouble;
            if (k == 2)
                return {{Zone::Haut, kHaut}, {Zone::Gauche, kGauche}, {Zone::Milieu, kLampeMilieuHaute},
                        {Zone::Droite, kLampeDroiteHaute}};
            return {};
        default: return {};
    }
}

// The switches that the circuit's two-way spots take: their symbol shows a two-way switch.
bool aDeuxVoies(int circuit, int k) { return (k == 1 && circuit <= 2) || (k < 2 && circuit == 5); }

// Brings an angle into (-180, 180], so that two writings of one rotation compare equal: 270
// becomes -90, and -180 becomes 180.
double normaliser(double deg)
{
    double r = std::fmod(deg, 360.0);
    if (r <= -180) r += 360;
    if (r > 180) r -= 360;
    return r;
}

// Ignores the rotation; the form below also requires the same angle modulo 360.
bool a(const Place& p, double x, double y) { return p.x == x && p.y == y; }
bool a(const Place& p, const Place& q) { return a(p, q.x, q.y) && normaliser(p.rotation) == normaliser(q.rotation); }

// The answer layout of each circuit; nullopt: home.
struct Solution {
    std::array<std::optional<Place>, 4> places;
    // True hides the dipole's `bouton` once the schematic is frozen. It is false for the switches
    // the circuit uses, the ones on which the lab clip then takes clicks.
    std::array<bool, 4> facesCachees;
};

Solution solution(int circuit)
{
    switch (circuit) {
        case 1: return {{kHaut, std::nullopt, kLampeMilieu, kLampeDroite}, {false, true, true, true}};
        case 2: return {{std::nullopt, kDoubleHaut, kLampeMilieu, kLampeDroite}, {true, false, true, true}};
        case 3: return {{kInterMilieu, kInterDroite, kLampeMilieu, kLampeDroite}, {false, false, true, true}};
        case 4: return {{kHaut, kInterDroite, kLampeMilieuHaute, kLampeDroite}, {false, false, true, true}};
        default: return {{kDoubleHaut, kDoubleBas, kGauche, std::nullopt}, {false, false, true, false}};
    }
}

}  // namespace

SchemaDragDrop::SchemaDragDrop()
{
    members().expose("notDrag", &notDrag);
    for (int k = 0; k < 4; ++k) members().expose("notDrag" + std::to_string(k), &notDragK[std::size_t(k)]);
    frameScript(1, [this] {
        // The homes must be set before initialiserPlacements, which places the dipoles with them.
        zoneGliss = {25, 25, 200, 200};
        X0 = {30, 95, 160, 220};
        Y0 = 30;
        initialiserPlacements();
    });
    for (int f = 2; f <= 4; ++f) frameScript(f, [this] { initialiserPlacements(); });
    frameScript(5, [this] {
        initialiserPlacements();
        // Has to follow initialiserPlacements, which makes the four dipoles visible.
        dipole(3)->setVisible(false);
    });
    // The kit's lamp symbol names itself from a longer instance name than ours.
    on(rt::Ev::Refresh, this, &SchemaDragDrop::nommerLampes);
}

rt::Ref<rt::Clip> SchemaDragDrop::dipole(int k) const { return child<rt::Clip>("drag" + std::to_string(k)); }

void SchemaDragDrop::nommerLampes()
{
    dipole(2)->child<rt::TextField>("etiquette")->setText("L1");
    dipole(3)->child<rt::TextField>("etiquette")->setText("L2");
}

// Undoes what figer may have left from an earlier circuit (dimming, hidden faces, removed
// handlers) and sends the pieces home.
void SchemaDragDrop::initialiserPlacements()
{
    stop();
    child("pile.bouton")->setVisible(false);
    notDragK = {};
    for (int k = 0; k < 4; ++k) {
        auto d = dipole(k);
        maison(k);
        if (k < 2) montrerPosition(k, 1);
        else d->gotoAndStop(1);
        d->setVisible(true);
        d->setAlpha(1);
        d->child("bouton")->setVisible(true);
        kit::attacherGarde(*d, rt::Ev::Press, this, &SchemaDragDrop::glisserDipole);
        kit::attacherGarde(*d, rt::Ev::Release, this, &SchemaDragDrop::placerDipole);
    }
    nommerLampes();
}

// Clears the total too, which initialiserPlacements leaves alone. A 4 left from one circuit would
// otherwise score the next before a piece is moved.
void SchemaDragDrop::remettreAZero()
{
    notDrag = 0;
    notDragK = {};
}

void SchemaDragDrop::poser(int k, Place p)
{
    auto d = dipole(k);
    d->setPosition(p.x, p.y);
    d->setRotation(p.rotation);
}

void SchemaDragDrop::montrerPosition(int k, int position)
{
    // Frames 1 and 2 draw the simple switch, 3 and 4 the two-way one: position 2 gives frame 2 in
    // circuit 3, but 2 + 2 = 4 in circuit 5.
    dipole(k)->gotoAndStop(position + (aDeuxVoies(currentFrame(), k) ? 2 : 0));
}

Place SchemaDragDrop::place(int k) const
{
    auto d = dipole(k);
    return {d->x(), d->y(), d->rotation()};
}

void SchemaDragDrop::maison(int k) { poser(k, {X0[std::size_t(k)], double(Y0), 0}); }

void SchemaDragDrop::glisserDipole(rt::Event& e)
{
    auto* d = e.currentTarget;
    if (!d) return;
    // On top, so that the release lands on the dragged dipole.
    setChildIndex(d, numChildren() - 1);
    d->startDrag(false, zoneGliss);
}

// Takes no event, so the dragged dipole is found by asking the four in turn. The count comes last
// so that it sees the pieces separer has sent home.
void SchemaDragDrop::placerDipole()
{
    for (int k = 0; k < 4; ++k)
        if (dipole(k)->isDragged()) dipole(k)->stopDrag();
    for (int k = 0; k < 4; ++k) placer(k);
    separer();
    compter();
}

void SchemaDragDrop::placer(int k)
{
    Place p = place(k);
    // Zones within one list do not overlap, so the order of the rules is free. In circuit 1 a lamp
    // dropped at (170, 120) is in Milieu and snaps to (180, 180).
    for (const auto& [zone, spot] : reglesDe(currentFrame(), k))
        if (dans(zone, p.x, p.y)) {
            poser(k, spot);
            return;
        }
    maison(k);
}

bool SchemaDragDrop::chevauche(int a, int b) const { return dipole(a)->hitTestObject(*dipole(b)); }

// Sends home pieces that claim the same place. Positions are read afresh at each test, so a later
// test sees a piece already moved by an earlier one.
void SchemaDragDrop::separer()
{
    auto x = [this](int k) { return dipole(k)->x(); };
    // Two dipoles left at one x both go home.
    auto separerAlignes = [&](int a, int b) {
        if (x(a) != x(b)) return;
        maison(a);
        maison(b);
    };
    switch (currentFrame()) {
        case 1:
        case 2:
            for (int k : {0, 2, 3})
                if (chevauche(k, 1)) maison(1);
            separerAlignes(2, 3);
            break;
        case 3:
            if (chevauche(2, 0)) maison(0);
            if (chevauche(3, 0)) maison(0);
            if (chevauche(2, 1)) maison(1);
            if (chevauche(3, 1)) maison(1);
            separerAlignes(2, 3);
            separerAlignes(0, 1);
            break;
        case 4:
            if (chevauche(1, 0)) maison(0);
            // Lamp 2 and a switch in the middle branch share x = 180 at different heights, so
            // equal x finds them. Lamp 3 is not tested: a switch may share the right branch with
            // it.
            if (x(0) == x(2)) maison(0);
            if (x(1) == x(2)) maison(1);
            break;
        case 5:
            if (chevauche(0, 1)) maison(1);
            break;
        default: break;
    }
}

// Several layouts can be right, so a dipole is compared with a list of places, not with the one in
// solution. It relies on separer: two lamps left on (180, 180) would both count.
void SchemaDragDrop::compter()
{
    std::array<Place, 4> p;
    for (int k = 0; k < 4; ++k) p[std::size_t(k)] = place(k);
    auto sur = [&](int k, std::initializer_list<Place> places) {
        for (const auto& q : places)
            if (a(p[std::size_t(k)], q)) return true;
        return false;
    };
    auto surXY = [&](int k, std::initializer_list<Place> places) {
        for (const auto& q : places)
            if (a(p[std::size_t(k)], q.x, q.y)) return true;
        return false;
    };
    // These repeat the homes in X0 and Y0 and must change with them, or an unused switch left in
    // the tray stops counting.
    const Place home1{95, 30, 0}, home0{30, 30, 0};
    bool b[4] = {};
    switch (currentFrame()) {
        case 1:
            b[0] = sur(0, {kHaut, kGauche});
            b[1] = sur(1, {home1});
            break;
        case 2:
            b[0] = sur(0, {home0});
            b[1] = sur(1, {kDoubleHaut});
            break;
        case 3:
            b[0] = sur(0, {kInterMilieu, kInterDroite});
            b[1] = sur(1, {kInterMilieu, kInterDroite});
            break;
        case 4:
            // Marks 0 and 1 stand for two roles here, not for switches 0 and 1: one switch in the
            // right branch and one at the top or left, whichever it is.
            b[0] = sur(0, {kInterDroite}) || sur(1, {kInterDroite});
            b[1] = surXY(0, {kHaut, kGauche}) || surXY(1, {kHaut, kGauche});
            b[2] = sur(2, {kLampeMilieuHaute});
            b[3] = sur(3, {kLampeDroite});
            break;
        case 5:
            b[0] = surXY(0, {kDoubleHaut, kDoubleBas});
            b[1] = surXY(1, {kDoubleHaut, kDoubleBas});
            b[2] = surXY(2, {kGauche, kHaut});
            // The second lamp is hidden in this circuit; its mark is given so that the total can
            // still reach 4.
            b[3] = true;
            break;
        default: break;
    }
    if (currentFrame() <= 3) {
        b[2] = sur(2, {kLampeMilieu, kLampeDroite});
        b[3] = sur(3, {kLampeMilieu, kLampeDroite});
    }
    notDrag = 0;
    for (int k = 0; k < 4; ++k) {
        notDragK[std::size_t(k)] = b[k] ? 1 : 0;
        notDrag += notDragK[std::size_t(k)];
    }
}

// Ends the dragging without moving a piece to the answer, so a right layout that differs from
// solution stays as it was made.
void SchemaDragDrop::figer()
{
    Solution s = solution(currentFrame());
    for (int k = 0; k < 4; ++k) {
        auto d = dipole(k);
        if (s.facesCachees[std::size_t(k)]) d->child("bouton")->setVisible(false);
        // a part the circuit does not use stays in the tray, dimmed: it is no longer offered
        if (!s.places[std::size_t(k)]) d->setAlpha(kAlphaInutile);
        d->off(rt::Ev::Press, this, &SchemaDragDrop::glisserDipole);
        d->off(rt::Ev::Release, this, &SchemaDragDrop::placerDipole);
        if (d->isDragged()) d->stopDrag();
    }
}

// Does not recount: notDrag keeps the result of the last release.
void SchemaDragDrop::corrigerPlacements()
{
    Solution s = solution(currentFrame());
    for (int k = 0; k < 4; ++k) {
        if (s.places[std::size_t(k)]) poser(k, *s.places[std::size_t(k)]);
        else maison(k);
    }
    if (currentFrame() == 5) dipole(3)->setVisible(false);
    figer();
}

void SchemaDragDrop::stopperDragDrop() { figer(); }

}  // namespace tp505
