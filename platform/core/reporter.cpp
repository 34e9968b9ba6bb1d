/*
 * Gathers problems, each with its file, line and finished text, and hands them out in order at the
 * end. Files are known by the index addFile returns. enter() and setSymbol() set the place that
 * fail() and failAt() report against, while add() takes its place from the caller.
 */
#include "reporter.h"

#include <algorithm>

#include "json_lines.h"

namespace rt::detail {

Reporter::Reporter() = default;
Reporter::~Reporter() = default;

int Reporter::addFile(std::string name)
{
    files_.push_back({std::move(name), {}, false, nullptr});
    return int(files_.size()) - 1;
}

void Reporter::keepText(int file, std::string text)
{
    auto& f = files_[std::size_t(file)];
    f.text = std::move(text);
    f.parsed = true;
}

void Reporter::enter(int file)
{
    file_ = file;
    // Otherwise a problem in this file could be put down to the last symbol of the one before.
    symbol_.clear();
}

const LineIndex* Reporter::lines(int file) const
{
    const auto& f = files_[std::size_t(file)];
    if (!f.parsed) return nullptr;
    // Built once and then reused, so the text must not change after the first lookup.
    if (!f.lines) f.lines = std::make_unique<LineIndex>(f.text);
    return f.lines.get();
}

int Reporter::lineIn(int file, const std::string& path) const
{
    const LineIndex* index = lines(file);
    return index ? index->line(path) : 0;
}

void Reporter::add(int file, int line, const std::string& symbol, const std::string& what)
{
    std::string text = files_[std::size_t(file)].name + ":";
    if (line > 0) text += std::to_string(line) + ":";
    text += " ";
    if (!symbol.empty()) text += "symbol '" + symbol + "': ";
    problems_.push_back({file, line, text + what});
}

std::vector<std::string> Reporter::sorted()
{
    // Stable, so problems on one line keep the order they were found in. Those without a line come
    // first in their file.
    std::stable_sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    std::vector<std::string> out;
    // Moves the texts out, so the list can be taken only once.
    for (auto& p : problems_) out.push_back(std::move(p.text));
    return out;
}

std::string spanText(int first, int last)
{
    return first == last ? "frame " + std::to_string(first)
                         : "frames " + std::to_string(first) + ".." + std::to_string(last);
}

}  // namespace rt::detail
