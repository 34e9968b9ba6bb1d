#pragma once

#include <string>
#include <vector>

namespace rt::detail {

class LineIndex;

// Collects problems as "file:line: symbol 'name': what is wrong".
class Reporter {
public:
    int addFile(std::string name);
    // Where the following problems are; `lines` null when the file has no index (yet).
    void enter(int file, const LineIndex* lines);
    void setSymbol(std::string s) { symbol_ = std::move(s); }
    const std::string& file(int i) const { return files_[std::size_t(i)]; }

    int line(const std::string& path) const;
    void fail(const std::string& path, const std::string& what) { failAt(line(path), what); }
    void failAt(int line, const std::string& what) { add(file_, line, symbol_, what); }
    void add(int file, int line, const std::string& symbol, const std::string& what);

    // In file order, then line order, so that the list reads like the files.
    std::vector<std::string> sorted();

private:
    struct Problem {
        int file;
        int line;
        std::string text;
    };
    std::vector<std::string> files_;
    std::vector<Problem> problems_;
    int file_ = 0;
    const LineIndex* lines_ = nullptr;
    std::string symbol_;
};

// "frame 3" or "frames 2..5", as messages name a span.
std::string spanText(int first, int last);

}  // namespace rt::detail
