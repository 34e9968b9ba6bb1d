/*
 * Exposes six part scores by name and lends each by index as a writable reference; the index must
 * stay below 6.
 */
#include "notes_parties.h"

namespace kit {

void NotesParties::exposerParties(rt::MemberTable& m)
{
    m.expose({{"notTPA", &notTPA}, {"notTPB", &notTPB}, {"notTPC", &notTPC},
              {"notTPD", &notTPD}, {"notTPE", &notTPE}, {"notTPF", &notTPF}});
}

int& NotesParties::partie(std::size_t i)
{
    int* parties[] = {&notTPA, &notTPB, &notTPC, &notTPD, &notTPE, &notTPF};
    return *parties[i];
}

}  // namespace kit
