#include <gtest/gtest.h>

#include "kit/notes_parties.h"

namespace {

// Each part is the one member behind its letter and its rank: a scenario reads what the lab's
// loop wrote, and a widget's write reaches the lab.
TEST(NotesParties, EachPartIsExposedByItsLetterAndReachedByItsRank)
{
    kit::NotesParties n;
    rt::MemberTable m;
    n.exposerParties(m);
    const char* noms[] = {"notTPA", "notTPB", "notTPC", "notTPD", "notTPE", "notTPF"};
    for (std::size_t i = 0; i < 6; ++i) n.partie(i) = int(i) + 1;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(m.get(noms[i]), rt::Value(double(i + 1))) << noms[i];
    EXPECT_TRUE(m.set("notTPE", rt::Value(7.0)));
    EXPECT_EQ(n.notTPE, 7);
    EXPECT_EQ(n.partie(4), 7);
}

}  // namespace
