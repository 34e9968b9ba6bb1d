#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

class Program;

// What a monkey run reached: the main clip's frames and the kinds of target it aimed at.
struct MonkeyReport {
    std::set<int> frames;
    std::set<int> screens;  // the screens the lab (or, without one, the launcher) has, when it says
    std::set<int> missed() const;  // screens not reached
    bool launcher = false;  // played with the launcher
    int teacherPanel = 0;   // times the launcher's teacher panel opened
    std::map<std::string, int> hits;
    int typed = 0;
    int typedIntoField = 0;
    int misdirected = 0;  // presses aimed at a control that the hit test gave to another one
    int leftAt = -1;  // the event after which a monkey that was to stay had left its lab
    std::vector<std::string> missedChildren;  // uses of missing children, each place once
    std::string summary() const;
    // What the run did not do that it should have: stayed in its lab, used no missing child,
    // reached every screen and, with the launcher, opened the teacher panel. Empty when it did all.
    std::string shortfall() const;
};

// Seeded random pointer and keyboard input and ticks. With a lab loaded it aims at the lab's own
// controls, goes on through its series as a pupil does, and stays in the lab; `mayLeave` lets it
// press "Sommaire" too. Without a lab it plays with whatever the launcher shows.
MonkeyReport runMonkey(Program& program, int events, std::uint64_t seed, bool mayLeave = false);

// Unloads the lab as "Sommaire" does and lets the stage settle: the end of every monkey run.
void finishMonkey(Program& program, MonkeyReport& report);

// Runs the monkey in a copy of this process, so that the caller goes on from the state it had;
// the copy writes its report to `out`, after `label`. Empty on success, else what went wrong.
std::string runMonkeyInCopy(Program& program, int events, std::uint64_t seed, bool mayLeave, std::ostream& out,
                            const std::string& label);
