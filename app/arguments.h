#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A whole number written with digits only (no sign, no blanks), within 64 bits.
std::optional<std::uint64_t> readCount(std::string_view text);

struct Options {
    std::vector<std::string> scripts;
    std::string outputDir;
    std::uint64_t monkeyEachScreen = 0;
    bool checkEachScreen = false;
    std::optional<std::uint64_t> monkeyEvents;
    std::uint64_t seed = 1;
    std::string open;
    std::string screenshot;
    bool windowed = false;
    bool setPassword = false;
    bool system = false;
    bool help = false;
    bool version = false;
};

// Every option, with the labs `--open` takes.
std::string usage(const std::vector<std::string>& stems);

// Reads the command line into `o`. Qt's own options (-platform NAME, -style NAME, ...) are
// left for Qt to take. On a bad option, says which on `err`, with the usage, and returns false.
bool parseArguments(int argc, char** argv, const std::vector<std::string>& stems, Options& o, std::ostream& err);
