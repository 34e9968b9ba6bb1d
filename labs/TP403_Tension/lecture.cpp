/*
 * Works out what the multimeter shows from the lead positions, the selector and the switch. It
 * keeps no state: the caller passes in the previous reading and stores the new one, which makes
 * the display follow one tick behind.
 */
#include "lecture.h"

namespace tp403 {

namespace {

bool estLettre(const std::string& l) { return l.size() == 1 && l[0] >= 'A' && l[0] <= 'F'; }

bool surCourant(int position) { return position >= 2 && position <= 4; }

const Groupe* groupeDe(const TableLecture& table, const std::string& rouge, const std::string& noir)
{
    // Leads at home or both on the same point match no group. Otherwise the first group listing
    // the pair in either order wins, so the order of groups counts.
    if (!estLettre(rouge) || !estLettre(noir) || rouge == noir) return nullptr;
    for (const auto& g : table.groupes)
        for (const auto& p : g.paires)
            if ((p.substr(0, 1) == rouge && p.substr(1, 1) == noir) ||
                (p.substr(0, 1) == noir && p.substr(1, 1) == rouge))
                return &g;
    return nullptr;
}

std::string valeurDe(const Rangee& r, int position, const std::string& valeurMaxi)
{
    const char* t = surCourant(position) ? r.courant
                    : position == 5      ? r.calibre2V
                    : position == 6      ? r.calibre20V
                                         : r.calibre200V;
    // A missing text means overload. Positions other than 2 to 6 fall to the 200 V text, so the
    // caller must exclude position 1 first.
    return t ? t : valeurMaxi;
}

bool lit(Genre g, bool interFerme)
{
    switch (g) {
        case Genre::Simple: return true;
        case Genre::InterFerme: return interFerme;
        case Genre::InterOuvert: return !interFerme;
        case Genre::Zero: return false;
    }
    return false;
}

}  // namespace

std::string texteZero(int position)
{
    if (surCourant(position)) return "0.00";
    switch (position) {
        case 5: return "0.000";
        case 6: return "0.00";
        case 7: return "0.0";
        default: return "";
    }
}

Lecture lire(const TableLecture& table, const Branchement& b, const std::string& valTensionPrecedente,
             const std::string& valeurMaxi)
{
    Lecture l;
    l.valTension = valTensionPrecedente;
    bool deuxPoints = estLettre(b.rouge) && estLettre(b.noir);
    // Letters are compared alphabetically: red on C and black on B gives "- ", the reverse gives
    // no sign.
    l.signe = deuxPoints && b.noir < b.rouge ? "- " : "";
    l.affichage = b.position == 1 ? "" : l.signe + valTensionPrecedente;

    const Groupe* g = groupeDe(table, b.rouge, b.noir);
    if (g) {
        // With the selector off, the display is empty but the previous reading is kept.
        if (b.position != 1)
            l.valTension = lit(g->genre, b.interFerme) ? valeurDe(g->valeurs, b.position, valeurMaxi)
                                                       : texteZero(b.position);
    } else if (surCourant(b.position)) {
        l.valTension = "0.00";
    } else if (b.position != 1) {
        // On a voltage range with no matching pair, zero is displayed at once, without sign or
        // delay, and the stored reading stays unchanged.
        l.affichage = texteZero(b.position);
    }

    l.ampoule1 = table.normale1;
    l.ampoule2 = table.normale2;
    // An open switch comes first: both bulbs take look 1 whatever the group says. Otherwise a
    // group overrides the normal looks only within its `portee`.
    if (table.avecInterrupteur && !b.interFerme) {
        l.ampoule1 = l.ampoule2 = 1;
    } else if (g && g->genre != Genre::Zero &&
               (g->portee == Portee::Partout || (g->portee == Portee::Courant && surCourant(b.position)))) {
        l.ampoule1 = g->ampoule1;
        l.ampoule2 = g->ampoule2;
    }
    return l;
}

}  // namespace tp403
