#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of an INI settings file, line by line: `[section]`, `key=value`, blank lines
// and comments (`#`, `;`). Setting a value rewrites one line and leaves every other line
// as it stands, even one it does not understand.
class SettingsFile {
public:
    explicit SettingsFile(std::string_view text);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    std::string text() const;
    // Line numbers (from 1) of the lines that are none of the forms above.
    std::vector<int> unreadLines() const;

private:
    struct Line {
        std::string text;
        std::string section;  // the section it stands in, or its own for a section line
        std::string key;      // empty but for key=value lines
        std::string value;
        bool header = false;
        bool understood = true;
    };
    std::vector<Line> lines_;
};

// The whole content of a regular file; a FIFO, a device or a folder is refused without
// being waited on. Nothing when `path` does not exist; `error` says what else went wrong.
std::optional<std::string> readRegularFile(const std::string& path, std::string& error);

// Replaces the file's content through a new file renamed over it, so that a failure leaves
// the old content whole. A new file gets mode 0600, an existing one keeps its mode.
bool replaceFile(const std::string& path, std::string_view content, std::string& error);
