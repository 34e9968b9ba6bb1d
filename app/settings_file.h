#pragma once

#include <cstddef>
#include <functional>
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

// Settings files are small; anything larger is not one.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// The whole content of a regular file of at most kMaxSettingsBytes; a FIFO, a device, a folder
// or a larger file is refused without being waited on or read whole. Nothing when `path` does
// not exist; `error` says what else went wrong.
std::optional<std::string> readRegularFile(const std::string& path, std::string& error);

// Who may read a settings file once it is written: a pupil's own is theirs alone, the
// school's is read by every pupil.
struct FileModes {
    unsigned file;
    unsigned folder;
};
inline constexpr FileModes kOwnerOnly{0600, 0700};
inline constexpr FileModes kReadByAll{0644, 0755};

// Reads the file, lets `edit` change its text (nothing when it does not exist yet) and writes
// it through a new file renamed over it, so that a failure leaves the old content whole. The
// folder is locked from the reading to the renaming, so that two writers never lose each
// other's lines. The file and its folder get `modes`, whatever they had.
bool updateFile(const std::string& path, FileModes modes,
                const std::function<std::string(const std::optional<std::string>&)>& edit, std::string& error);
