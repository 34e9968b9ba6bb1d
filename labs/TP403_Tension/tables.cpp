#include "tables.h"

namespace tp403 {

namespace {

// Generator, switch and one lamp: A, B on the + wire, C, D between lamp and switch, E, F on the - wire.
TableLecture uneLampe(Rangee r, int normale)
{
    return {{
                {Genre::Simple, {"AE", "AF", "BE", "BF"}, r, Portee::Partout, 1, 1},
                {Genre::InterFerme, {"AC", "AD", "BC", "BD"}, r, Portee::Courant, 1, 1},
                {Genre::InterOuvert, {"CE", "CF", "DE", "DF"}, r},
                {Genre::Zero, {"AB", "CD", "EF"}, {}},
            },
            true, normale, normale};
}

const TableLecture tables[] = {
    uneLampe({nullptr, "6.03", "6.0", nullptr}, 2),
    uneLampe({nullptr, "11.8", "12.0", nullptr}, 3),
    uneLampe({"1.88", "2.0", "2.0", nullptr}, 4),
    {{
         {Genre::Simple, {"BC", "BD"}, {nullptr, "6.09", "6.0", nullptr}, Portee::Courant, 1, 3},
         {Genre::Simple, {"DE", "CE"}, {nullptr, "6.23", "6.0", nullptr}, Portee::Courant, 3, 1},
         {Genre::Simple, {"BE"}, {nullptr, "12.32", "12.0", nullptr}, Portee::Courant, 1, 1},
         {Genre::Zero, {"CD"}, {}},
     },
     false, 2, 2},
    {{
         {Genre::Simple, {"AF", "BF"}, {nullptr, "9.64", "10.0", nullptr}, Portee::Courant, 1, 1},
         {Genre::Simple, {"BC", "AC"}, {nullptr, "5.14", "5.0", nullptr}, Portee::Courant, 1, 3},
         {Genre::Simple, {"CF"}, {nullptr, "4.50", "4.0", nullptr}, Portee::Courant, 3, 1},
         {Genre::Zero, {"AB"}, {}},
     },
     false, 2, 2},
    {{
         {Genre::Simple, {"AF", "AE"}, {nullptr, "6.20", "6.0", nullptr}, Portee::Courant, 1, 1},
         {Genre::Simple, {"DE", "DF"}, {nullptr, "2.78", "3.0", nullptr}, Portee::Courant, 3, 1},
         {Genre::Simple, {"AD"}, {nullptr, "3.42", "3.0", nullptr}, Portee::Courant, 1, 3},
         {Genre::Zero, {"EF"}, {}},
     },
     false, 4, 4},
    // B, C on the + wire and D, E on the - wire, so that red on the earlier letter reads positive
    {{{Genre::Simple, {"BD", "BE", "CD", "CE"}, {nullptr, "5.81", "6.0", nullptr}, Portee::Courant, 1, 1}},
     false, 3, 3},
    {{{Genre::Simple, {"AC", "AF", "BC", "BF"}, {nullptr, "12.23", "12.0", nullptr}, Portee::Courant, 1, 1}},
     false, 3, 3},
};

}  // namespace

const TableLecture& tableDuTP(int tp)
{
    if (tp < 2 || tp > 9) return tables[0];
    return tables[tp - 2];
}

}  // namespace tp403
