#pragma once

#include <cstdint>
#include <string>

class Program;

// Seeded random pointer and keyboard input and ticks over whatever is on the stage.
void runMonkey(Program& program, int events, std::uint64_t seed);
