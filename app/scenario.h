#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "launcher/launcher.h"

class Program;

// One command of a scenario file, split into words.
struct ScenarioLine {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a line into words: blanks separate, double quotes group ("\"" and "\n" inside),
// "#" outside quotes starts a comment. False when a quote is left open.
bool splitScenarioLine(const std::string& text, std::vector<std::string>& words);

struct ScenarioTotals {
    int passed = 0;
    int failed = 0;
};

// Runs scenario files, each from a fresh start of the program, on a virtual clock.
class ScenarioRunner {
public:
    static constexpr std::size_t kMaxScenarioBytes = 1024 * 1024;

    using ProgramFactory = std::function<std::unique_ptr<Program>(const launcher::Settings&)>;
    using Screenshot = std::function<bool(Program&, const std::string& file)>;
    // Called after each command has run.
    using LineObserver = std::function<void(Program&, const ScenarioLine&)>;

    // Relative screenshot names are written under outputDir, made when first needed.
    ScenarioRunner(ProgramFactory makeProgram, Screenshot screenshot, std::ostream& out,
                   std::filesystem::path outputDir);

    // Adds the file's expectations to the totals; failures are written as "file:line: what".
    // A file that cannot be read, or holds no command, counts as one failure.
    void runFile(const std::string& path);
    const ScenarioTotals& totals() const { return totals_; }
    // Plays a monkey of that many events at each screen a lab reaches (0: none).
    void setMonkeyEachScreen(int events) { monkeyEachScreen_ = events; }
    // Checks the layout and the controls at the first visit of each screen.
    void setCheckEachScreen(bool on) { checkEachScreen_ = on; }
    void observeLines(LineObserver observer) { observer_ = std::move(observer); }

private:
    void error(const std::string& where, const std::string& what);

    ProgramFactory makeProgram_;
    Screenshot screenshot_;
    std::ostream& out_;
    std::filesystem::path outputDir_;
    ScenarioTotals totals_;
    int monkeyEachScreen_ = 0;
    bool checkEachScreen_ = false;
    LineObserver observer_;
};
