#include "notes_parties.h"

namespace kit {

void NotesParties::exposerParties(rt::MemberTable& m)
{
    m.expose({{"notTPA", &notTPA}, {"notTPB", &notTPB}, {"notTPC", &notTPC},
              {"notTPD", &notTPD}, {"notTPE", &notTPE}, {"notTPF", &notTPF}});
}

}  // namespace kit
