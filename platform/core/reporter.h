#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt::detail {

class LineIndex;

// Collects problems as "file:line: symbol 'name': what is wrong".
class Reporter {
public:
    Reporter();
    ~Reporter();
    Reporter(const Reporter&) = delete;
    Reporter& operator=(const Reporter&) = delete;

    int addFile(std::string name);
    // The text of a file that parsed, so that places in it can be given lines. Lines are
    // counted only when a problem first needs one: a file without problems never pays.
    void keepText(int file, std::string text);
    // Where the following problems are.
    void enter(int file);
    void setSymbol(std::string s) { symbol_ = std::move(s); }
    const std::string& file(int i) const { return files_[std::size_t(i)].name; }
    // The line index of a kept text, null for a file that did not parse.
    const LineIndex* lines(int file) const;

    // 0 for a file that did not parse.
    int line(const std::string& path) const { return lineIn(file_, path); }
    int lineIn(int file, const std::string& path) const;
    void fail(const std::string& path, const std::string& what) { failAt(line(path), what); }
    void failAt(int line, const std::string& what) { add(file_, line, symbol_, what); }
    void add(int file, int line, const std::string& symbol, const std::string& what);

    // In file order, then line order, so that the list reads like the files.
    std::vector<std::string> sorted();

private:
    struct File {
        std::string name;
        std::string text;
        bool parsed = false;
        mutable std::unique_ptr<LineIndex> lines;
    };
    struct Problem {
        int file;
        int line;
        std::string text;
    };
    std::vector<File> files_;
    std::vector<Problem> problems_;
    int file_ = 0;
    std::string symbol_;
};

// "frame 3" or "frames 2..5", as messages name a span.
std::string spanText(int first, int last);

}  // namespace rt::detail
