/*
 * Keeps the labs' records in one deque that registration fills and lookups scan in order. The
 * final-note rows and total are completed before a record is stored, so readers find them ready.
 */
#include "lab_params.h"

#include "kit/barre_navigation.h"
#include "kit/clavier_num.h"

namespace kit {

namespace {
// A deque: the records stay where they are while others are added.
std::deque<LabParams>& records()
{
    static std::deque<LabParams> all;
    return all;
}
}  // namespace

void addLabParams(LabParams params)
{
    // Maxima {5, 8} give row 1 out of 5 and row 2 out of 8, then a total of 13 below.
    if (params.lignesBilan.empty() && params.formeBilan != FormeBilan::Serie)
        for (std::size_t i = 0; i < params.maxima.size(); ++i)
            params.lignesBilan.push_back({{int(i) + 1}, params.maxima[i]});
    if (params.totalBilan == 0)
        for (unsigned m : params.maxima) params.totalBilan += m;
    for (auto& p : records())
        if (p.code == params.code || p.stem == params.stem) {
            // Assigning in place keeps references already handed out by `labParams` valid; they
            // now show the new record.
            p = std::move(params);
            return;
        }
    records().push_back(std::move(params));
}

const std::deque<LabParams>& allLabParams() { return records(); }

const LabParams& labParams(std::string_view codeOrStem)
{
    // Static, so that the reference returned for an unknown lab stays valid.
    static const LabParams vide;
    for (const auto& p : records())
        if (p.code == codeOrStem || p.stem == codeOrStem) return p;
    return vide;
}

std::string LabParams::symboleBarre() const
{
    return BarreNavigation::symbole(barre);
}

std::string LabParams::symboleClavier(const ClavierLab& c) const
{
    return c.alpha ? "clavierAlphaVirtuel" : ClavierNumVirtuel::symbole(c.variante);
}

}  // namespace kit
