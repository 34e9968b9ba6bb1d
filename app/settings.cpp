#include "settings.h"

#include <QDir>
#include <QStandardPaths>
#include <iostream>
#include <random>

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
}  // namespace

std::string settingsFilePath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath("paillasse/paillasse.conf").toStdString();
}

launcher::Settings readSettings() { return readSettingsFrom(settingsFilePath(), std::cerr); }

launcher::Settings readSettingsFrom(const std::string& path, std::ostream& err)
{
    launcher::Settings s;
    s.osWindows = PAILLASSE_OS_WINDOWS_BUILD;
    std::string error;
    auto text = readRegularFile(path, error);
    if (!text) {
        if (!error.empty()) err << "paillasse: the settings file " << path << " " << error << "; it is not used\n";
        return s;
    }
    SettingsFile file(*text);
    s.passwordRecord = file.value(kTeacher, kPassword).value_or("");
    s.host = file.value(kSite, kHost).value_or("");
    if (!s.host.empty() && !launcher::isValidHost(s.host))
        err << "paillasse: " << path << ": the web site's host '" << shown(s.host)
            << "' is not a valid host name; the teacher links open nothing\n";
    // The record is not shown: it is the password's hash.
    if (!s.passwordRecord.empty() && !launcher::isValidPasswordRecord(s.passwordRecord))
        err << "paillasse: " << path << ": the teacher password record is malformed; no password opens the worksheets"
            << " until it is stored again with --set-teacher-password\n";
    return s;
}

int setTeacherPassword() { return storeTeacherPassword(settingsFilePath(), std::cin, std::cout, std::cerr); }

int storeTeacherPassword(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err)
{
    std::string pw;
    std::getline(in, pw);
    if (!pw.empty() && pw.back() == '\r') pw.pop_back();
    if (!launcher::isValidPassword(pw)) {
        err << "paillasse: the teacher password must be exactly three lower-case letters (a to z)\n";
        return 2;
    }
    std::string error;
    auto text = readRegularFile(path, error);
    if (!error.empty()) {
        err << "paillasse: cannot write " << path << ": it " << error << "; the password is not stored\n";
        return 1;
    }
    std::random_device rd;
    std::string salt;
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) salt += hex[rd() % 16];
    SettingsFile file(text.value_or(""));
    file.setValue(kTeacher, kPassword, launcher::makePasswordRecord(pw, salt));
    if (!replaceFile(path, file.text(), error)) {
        err << "paillasse: cannot write " << path << ": " << error << "; the password is not stored\n";
        return 1;
    }
    out << "teacher password stored in " << path << "\n";
    for (int line : file.unreadLines())
        err << "paillasse: " << path << ":" << line << ": a line that is not a setting, kept as it is\n";
    return 0;
}
