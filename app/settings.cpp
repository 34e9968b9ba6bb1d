/*
 * Merges the school's and the user's settings files into one launcher::Settings, and stores a
 * teacher password record in one of them. Reading chooses the paths, loads both files, looks up
 * each key, then checks the values; a refused value is reported but stays in the result. Storing
 * goes through updateFile, and the record becomes visible at the next reading.
 */
#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "settings_file.h"

namespace {
constexpr const char* kTeacher = "teacher";
constexpr const char* kPassword = "password";
constexpr const char* kSite = "site";
constexpr const char* kHost = "host";

// A host from the file, safe to show: printable ASCII, not too long.
std::string shown(const std::string& s)
{
    std::string out;
    for (char c : s.substr(0, 80)) out += c >= 0x20 && c < 0x7f ? c : '?';
    return s.size() > 80 ? out + "..." : out;
}

// A missing file gives nullopt with no message, because readRegularFile leaves the error empty for
// it; every other failure also gives nullopt, but after one line on `err`.
std::optional<SettingsFile> readFile(const std::string& path, std::ostream& err)
{
    std::string error;
    auto text = readRegularFile(path, error);
    if (!error.empty()) err << "paillasse: the settings file " << path << " " << error << "; it is not used\n";
    if (!text) return std::nullopt;
    return SettingsFile(*text);
}

// A value from the school's file when it has one, else from the user's; with the file it came from.
struct Found {
    std::string value;
    std::string path;
};
// The choice is made for each key, so the host and the record may come from different files. An
// empty value in the school's file counts as unset: with "host=" there and "host=a.org" in the
// user's, the result is a.org with the user's path.
Found lookUp(const std::optional<SettingsFile>& system, const std::optional<SettingsFile>& user,
             const SettingsPaths& paths, const char* section, const char* key)
{
    if (system)
        if (auto v = system->value(section, key); v && !v->empty()) return {*v, paths.system};
    if (user)
        if (auto v = user->value(section, key)) return {*v, paths.user};
    return {};
}
}  // namespace

SettingsPaths settingsPaths()
{
    auto file = [](const QString& dir) { return QDir(dir).filePath("paillasse/paillasse.conf"); };
    // A desktop session may put folders of its own before /etc/xdg, where root wrote the file:
    // the first folder that holds one is the school's.
    QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    // Qt lists the user's writable folder first, so what remains are the system folders in order
    // of preference.
    system.removeFirst();  // the user's own
    if (system.isEmpty()) system.append(QStringLiteral("/etc/xdg"));
    // Stands when no folder holds a file yet, so a first write with `system` creates it there.
    // With folders A and B and a file only in B, the loop moves the choice to B.
    QString school = file(system.first());
    for (const QString& dir : system)
        if (QFileInfo::exists(file(dir))) {
            school = file(dir);
            break;
        }
    return {file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).toStdString(),
            school.toStdString()};
}

launcher::Settings readSettings() { return readSettingsFrom(settingsPaths(), std::cerr); }

launcher::Settings readSettingsFrom(const SettingsPaths& paths, std::ostream& err)
{
    launcher::Settings s;
    s.osWindows = PAILLASSE_OS_WINDOWS_BUILD;
    const auto system = readFile(paths.system, err);
    const auto user = readFile(paths.user, err);
    const Found host = lookUp(system, user, paths, kSite, kHost);
    const Found record = lookUp(system, user, paths, kTeacher, kPassword);
    s.host = host.value;
    s.passwordRecord = record.value;
    // An empty host means none was set and passes without a message.
    if (!s.host.empty() && !launcher::isValidHost(s.host))
        err << "paillasse: " << host.path << ": the web site's host '" << shown(s.host)
            << "' is not a valid host name; the teacher links open nothing\n";
    // The record is not shown: it is the password's hash.
    if (!s.passwordRecord.empty() && !launcher::isValidPasswordRecord(s.passwordRecord))
        err << "paillasse: " << record.path << ": the teacher password record is malformed; no password opens the"
            << " worksheets until it is stored again with --set-teacher-password\n";
    return s;
}

int setTeacherPassword(bool system)
{
    const SettingsPaths paths = settingsPaths();
    // Tested before anything is read from standard input, so nobody types a password that cannot
    // be stored.
    if (system && ::geteuid() != 0) {
        std::cerr << "paillasse: only root can write the school's settings file " << paths.system
                  << "; run it with sudo\n";
        return 1;
    }
    return storeTeacherPassword(paths, system, std::cin, std::cout, std::cerr);
}

int storeTeacherPassword(const SettingsPaths& paths, bool system, std::istream& in, std::ostream& out,
                         std::ostream& err)
{
    const std::string& path = system ? paths.system : paths.user;
    // lookUp prefers a non-empty school record, so one stored in the user's file would have no
    // effect. A school file that is missing, unreadable or has an empty password does not block,
    // just as in reading.
    if (!system) {
        std::string ignored;
        auto school = readRegularFile(paths.system, ignored);
        if (school && !SettingsFile(*school).value(kTeacher, kPassword).value_or("").empty()) {
            err << "paillasse: the school's settings file " << paths.system
                << " holds the teacher password; a user's own file cannot replace it\n";
            return 1;
        }
    }
    std::string pw;
    std::getline(in, pw);
    // getline removes only the "\n"; input with Windows line ends would otherwise fail the check
    // on its last character.
    if (!pw.empty() && pw.back() == '\r') pw.pop_back();
    if (!launcher::isValidPassword(pw)) {
        err << "paillasse: the teacher password must be exactly three lower-case letters (a to z)\n";
        return 2;
    }
    const std::string record = launcher::makePasswordRecord(pw);
    if (record.empty()) {
        err << "paillasse: the system's password hashing failed; the password is not stored\n";
        return 1;
    }
    std::vector<int> unread;
    std::string error;
    // Runs inside updateFile on the text just read there, or on nullopt when the file is new. The
    // unread lines are collected after setValue because an inserted line shifts the later numbers
    // by one, and the messages below must match the file as written.
    auto edit = [&](const std::optional<std::string>& text) {
        SettingsFile file(text.value_or(""));
        file.setValue(kTeacher, kPassword, record);
        unread = file.unreadLines();
        return file.text();
    };
    if (!updateFile(path, system ? kReadByAll : kOwnerOnly, edit, error)) {
        err << "paillasse: cannot write " << path << ": " << error << "; the password is not stored\n";
        return 1;
    }
    out << "teacher password stored in " << path << "\n";
    for (int line : unread)
        err << "paillasse: " << path << ":" << line << ": a line that is not a setting, kept as it is\n";
    return 0;
}
