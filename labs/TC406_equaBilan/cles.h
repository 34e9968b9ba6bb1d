#pragma once

#include <array>
#include <string>

namespace tc406 {

// The answer keys of one TP screen.
struct CleTP {
    int tp = 0;
    std::array<const char*, 2> reactifs{};  // the reagent boxes ticked (rea11 .. rea22)
    const char* produit = "";               // the product box ticked (pro11 .. pro22)
    std::array<int, 3> modeles{};           // models in zone1, zone2, zone3
    std::array<const char*, 2> reac1{}, reac2{};  // at1, ind1
    std::array<const char*, 4> prod1{};           // at1, ind1, at2, ind2
    // Atoms per molecule: r1 = a·R1, r2 = b·R2, p1 = c·P1, p2 = d·P1.
    int a = 1, b = 1, c = 1, d = 1;
};

const CleTP& cleTP(int tp);  // tp 1 to 6

}  // namespace tc406
