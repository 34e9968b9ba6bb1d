/*
 * Parses section and key=value text into lines that keep their wording, so one setting can change
 * while the others stay as written, and reads and replaces such files on disk. An update makes the
 * folder, locks it, reads the text, passes it to the caller's edit and renames a finished
 * temporary file over the target. Readers take no lock: the rename shows them either the old file
 * or the new one. The lock keeps two updates from overwriting each other's change.
 */
#include "settings_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Must be called before any other system call, such as close, can change errno.
std::string systemError() { return std::strerror(errno); }

// A single write may take only part of the content, so the loop goes on with the rest. A return of
// 0 counts as failure, since repeating it might never end.
bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(std::string_view text)
{
    std::string section;
    while (!text.empty()) {
        auto end = text.find('\n');
        Line line;
        line.text = std::string(text.substr(0, end));
        // A final newline does not make an extra line: "a=1\n" and "a=1" both give one.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::string_view t = trimmed(line.text);
        const bool blankOrComment = t.empty() || t.front() == '#' || t.front() == ';';
        if (blankOrComment) {
            line.understood = true;
        } else if (t.front() == '[' && t.back() == ']') {
            // Both brackets matched, so there are at least two characters and the subtraction
            // cannot wrap; "[ site ]" gives "site".
            section = std::string(trimmed(t.substr(1, t.size() - 2)));
            line.header = true;
        } else if (auto eq = t.find('='); eq != std::string_view::npos && !trimmed(t.substr(0, eq)).empty()) {
            line.key = std::string(trimmed(t.substr(0, eq)));
            std::string_view v = trimmed(t.substr(eq + 1));
            // One outer pair of quotes goes, after trimming, so blanks inside them survive. The
            // first "=" splits the line: a = "b=c" gives the key a and the value b=c.
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            line.value = std::string(v);
        } else {
            line.understood = false;
        }
        // A header line carries the name it opens, which setValue relies on; lines before the
        // first header have an empty section.
        line.section = section;
        lines_.push_back(std::move(line));
    }
}

std::optional<std::string> SettingsFile::value(std::string_view section, std::string_view key) const
{
    std::optional<std::string> found;
    for (const auto& l : lines_)
        if (!l.key.empty() && l.section == section && l.key == key) found = l.value;  // the last one stands
    return found;
}

// Replaces the last line with this key, the one value() returns; failing that, adds the line under
// the section's last header, or appends a new section. The value is written without quotes or
// escapes, so it must not hold a line break.
void SettingsFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    Line line;
    line.text = std::string(key) + "=" + std::string(value);
    line.section = std::string(section);
    line.key = std::string(key);
    line.value = std::string(value);
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (!it->key.empty() && it->section == section && it->key == key) {
            *it = std::move(line);
            return;
        }
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
        if (it->header && it->section == section) {
            // base() of a reverse iterator points just past its element, so the new line lands
            // directly below the header.
            lines_.insert(it.base(), std::move(line));
            return;
        }
    Line header;
    header.text = "[" + std::string(section) + "]";
    header.section = std::string(section);
    header.header = true;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(line));
}

std::string SettingsFile::text() const
{
    std::string out;
    for (const auto& l : lines_) out += l.text + "\n";
    return out;
}

// Blank lines and comments have entries too, so index plus one is the line number in the file.
std::vector<int> SettingsFile::unreadLines() const
{
    std::vector<int> out;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (!lines_[i].understood) out.push_back(int(i) + 1);
    return out;
}

// Gives the text, or nullopt with an empty error when the file does not exist, or nullopt with a
// reason. Callers depend on that difference. The reason is a sentence fragment to follow the
// file's name.
std::optional<std::string> readRegularFile(const std::string& path, std::string& error)
{
    error.clear();
    // Not blocking: opening a FIFO for reading would wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) error = "cannot be read: " + systemError();
        return std::nullopt;
    }
    // Examines the open descriptor, not the path, so the file checked is the one read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "is not a regular file";
        return std::nullopt;
    }
    const std::string tooLarge = "is larger than " + std::to_string(kMaxSettingsBytes / 1024) + " KiB";
    if (std::uint64_t(st.st_size) > kMaxSettingsBytes) {
        ::close(fd);
        error = tooLarge;
        return std::nullopt;
    }
    std::string text;
    char buf[4096];
    // Bounded again while reading: the file may grow after it was measured.
    while (text.size() <= kMaxSettingsBytes) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot be read: " + systemError();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buf, std::size_t(n));
    }
    ::close(fd);
    // A file of exactly the limit passes: one more read returns 0 and ends the loop. One byte more
    // stops the loop by its condition and is refused here.
    if (text.size() > kMaxSettingsBytes) {
        error = tooLarge;
        return std::nullopt;
    }
    return text;
}

namespace {

// An exclusive lock on a folder, held while it lives; given up after a few seconds, so that
// a program that keeps the folder locked cannot hang the one that writes.
class FolderLock {
public:
    // The folder is locked because a rename replaces the file itself, and a lock on the old file
    // would not stop a writer opening the new one.
    explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        // At most 100 tries with pauses of 50 ms, about 5 seconds; an flock error other than
        // "busy" or an interruption ends the wait at once.
        for (int tries = 0; fd_ >= 0 && tries < 100; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            ::usleep(50 * 1000);
        }
    }
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

// An existing folder is no error, but its mode is set again each time; parents created on the way
// keep the default mode.
bool makeFolder(const std::filesystem::path& folder, unsigned mode, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || ::chmod(folder.c_str(), mode) != 0) {
        error = ec ? ec.message() : systemError();
        return false;
    }
    return true;
}

bool writeThroughRename(const std::filesystem::path& target, std::string_view content, unsigned mode,
                        std::string& error)
{
    // Beside the target, since rename cannot cross file systems. mkstemp fills in the X's in
    // place, so `temp` then holds the real name.
    std::string temp = target.string() + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = systemError();
        return false;
    }
    // The data is synced before the rename, so that a crash does not leave the new name on an
    // incomplete file.
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    if (!ok) error = systemError();
    // A close error is recorded only if nothing failed earlier, which keeps the first cause.
    if (::close(fd) != 0 && ok) {
        error = systemError();
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = systemError();
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

bool updateFile(const std::string& path, FileModes modes,
                const std::function<std::string(const std::optional<std::string>&)>& edit, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Through a symbolic link, the file it names is the one replaced.
    fs::path target = fs::exists(fs::symlink_status(path, ec)) ? fs::weakly_canonical(path, ec) : fs::path(path);
    if (ec) target = path;
    if (!makeFolder(target.parent_path(), modes.folder, error)) return false;
    // Held until the function returns, so reading, editing and renaming form one step for other
    // updaters.
    FolderLock lock(target.parent_path());
    if (!lock.locked()) {
        error = "its folder stays locked by another program";
        return false;
    }
    auto text = readRegularFile(target, error);
    // A missing file passes with no text; one that exists but cannot be read stops here and is not
    // replaced.
    if (!error.empty()) {
        error = "it " + error;
        return false;
    }
    // `edit` runs with the lock held, so it must not update a file in the same folder: that call
    // would wait and then fail.
    return writeThroughRename(target, edit(text), modes.file, error);
}
