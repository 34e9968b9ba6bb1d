// The voltage lab's benches against its reading rule: a pupil who puts the red lead on the
// side the drawing joins to the generator's + terminal reads a positive voltage, on every
// bench screen, and the reverse hook-up reads negative.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "lab_bench.h"
#include "labs/TP403_Tension/tables.h"

namespace {

// Projects p onto the segment: t is 0 at a and 1 at b. From (0, 0) to (10, 0), the point (4, 0.5)
// has t = 0.4 at distance 0.5 and counts; (12, 0) has t = 1.2 and does not. A segment of no length
// gives NaN, which fails the last comparison.
bool surSegment(rt::Point p, rt::Point a, rt::Point b)
{
    double lx = b.x - a.x, ly = b.y - a.y;
    double t = ((p.x - a.x) * lx + (p.y - a.y) * ly) / (lx * lx + ly * ly);
    if (t < 0 || t > 1) return false;
    return std::hypot(a.x + t * lx - p.x, a.y + t * ly - p.y) < 1;
}

bool montre(const rt::Placement& p, int frame) { return p.first <= frame && frame <= p.last; }

// The generator's terminals in its own space: the red socket is the + one.
std::pair<rt::Point, rt::Point> bornes(const rt::Symbol& generateur)
{
    std::optional<rt::Point> plus, moins;
    for (const auto& p : generateur.placements) {
        // Only drawings present on all the generator's frames are searched, so that an ellipse
        // shown on some of them is not taken for a socket.
        if (p.kind != rt::Placement::Kind::Drawing || p.first != 1 || p.last != generateur.frames) continue;
        for (const auto& prim : p.drawing->primitives) {
            if (prim.kind != rt::Primitive::Kind::Ellipse || !prim.fill) continue;
            // A strongly red fill makes the + terminal and any other filled ellipse the - one; the
            // last found of each kind is kept.
            rt::Point c{prim.box.x + prim.box.w / 2, prim.box.y + prim.box.h / 2};
            (prim.fill->rgb.r > 150 && prim.fill->rgb.g < 80 ? plus : moins) = c;
        }
    }
    EXPECT_TRUE(plus && moins);
    return {plus.value_or(rt::Point{}), moins.value_or(rt::Point{})};
}

// The letters of the test points that lie on the wire drawn from `borne`.
std::set<char> lettresDuFil(const rt::Symbol& tp, int frame, rt::Point borne)
{
    std::set<char> lettres;
    for (const auto& fil : tp.placements) {
        if (fil.kind != rt::Placement::Kind::Drawing || !montre(fil, frame)) continue;
        for (const auto& prim : fil.drawing->primitives) {
            const auto& pts = prim.points;
            if (prim.kind != rt::Primitive::Kind::Polyline || pts.empty()) continue;
            auto touche = [&](rt::Point q) { return std::hypot(q.x - borne.x, q.y - borne.y) < 1; };
            // A wire belongs to the terminal if either of its ends is within 1 unit of it. Wires
            // further along the circuit are not followed.
            if (!touche(pts.front()) && !touche(pts.back())) continue;
            for (const auto& point : tp.placements) {
                if (point.symbol != "zoneTactiletexte" || !montre(point, frame)) continue;
                rt::Point c{point.transform.x, point.transform.y};
                // A test point's letter comes from the last character of its name: '1' gives A,
                // '2' gives B.
                for (size_t i = 1; i < pts.size(); ++i)
                    if (surSegment(c, pts[i - 1], pts[i])) lettres.insert(char('A' + point.name.back() - '1'));
            }
        }
    }
    return lettres;
}

TEST(TP403Polarite, RedOnThePlusSideReadsPositiveOnEveryBench)
{
    auto lib = artworkDuLab("TP403_Tension");
    ASSERT_TRUE(lib);
    const rt::Symbol* tp = lib->find("TP403");
    const rt::Symbol* generateur = lib->find("generateur");
    ASSERT_TRUE(tp && generateur);
    auto [plus, moins] = bornes(*generateur);
    for (int numero = 2; numero <= 9; ++numero) {
        // The bench screens follow each other in the frames: TP 2 is on 11 and TP 9 on 18.
        int frame = numero + 9;
        std::optional<rt::Point> place;
        for (const auto& p : tp->placements)
            if (p.name == "generateur" && montre(p, frame)) place = rt::Point{p.transform.x, p.transform.y};
        ASSERT_TRUE(place) << "TP " << numero;
        // The terminals are known in the generator's own space, so its position on the bench is
        // added to reach the space of the wires.
        auto cotePlus = lettresDuFil(*tp, frame, {place->x + plus.x, place->y + plus.y});
        auto coteMoins = lettresDuFil(*tp, frame, {place->x + moins.x, place->y + moins.y});
        for (const auto& g : tp403::tableDuTP(numero).groupes) {
            if (g.genre == tp403::Genre::Zero) continue;
            for (const auto& paire : g.paires) {
                SCOPED_TRACE("TP " + std::to_string(numero) + " " + paire);
                char a = paire[0], b = paire[1];
                // One wire is enough to settle a pair: if only b is found, on the - side, then a
                // has to be the + end.
                bool aPlus = cotePlus.count(a) || coteMoins.count(b);
                bool bPlus = cotePlus.count(b) || coteMoins.count(a);
                ASSERT_NE(aPlus, bPlus) << "the drawing joins neither end, or both, to one terminal";
                std::string rouge(1, aPlus ? a : b), noir(1, aPlus ? b : a);
                // Pairs of the InterOuvert group are read with the switch open, the others with it
                // closed.
                bool ferme = g.genre != tp403::Genre::InterOuvert;
                const auto& table = tp403::tableDuTP(numero);
                auto droit = tp403::lire(table, {rouge, noir, 6, ferme}, "", "1______");
                // The sign is checked rather than the display, which runs one reading behind; a
                // single call is then enough.
                EXPECT_EQ(droit.signe, "");
                auto inverse = tp403::lire(table, {noir, rouge, 6, ferme}, "", "1______");
                EXPECT_EQ(inverse.signe, "- ");
            }
        }
    }
}

}  // namespace
