#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <iostream>
#include <random>

std::string settingsFilePath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath("paillasse/paillasse.conf").toStdString();
}

launcher::Settings readSettings()
{
    launcher::Settings s;
    s.osWindows = PAILLASSE_OS_WINDOWS_BUILD;
    QSettings file(QString::fromStdString(settingsFilePath()), QSettings::IniFormat);
    s.passwordRecord = file.value("teacher/password").toString().toStdString();
    s.host = file.value("site/host").toString().toStdString();
    return s;
}

int setTeacherPassword()
{
    std::string pw;
    std::getline(std::cin, pw);
    if (!pw.empty() && pw.back() == '\r') pw.pop_back();
    if (!launcher::isValidPassword(pw)) {
        std::cerr << "paillasse: the teacher password must be exactly three lower-case letters (a to z)\n";
        return 2;
    }
    std::random_device rd;
    std::string salt;
    static const char hex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) salt += hex[rd() % 16];
    QString path = QString::fromStdString(settingsFilePath());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    file.setValue("teacher/password", QString::fromStdString(launcher::makePasswordRecord(pw, salt)));
    file.sync();
    if (file.status() != QSettings::NoError) {
        std::cerr << "paillasse: cannot write " << path.toStdString() << "\n";
        return 1;
    }
    std::cout << "teacher password stored in " << path.toStdString() << "\n";
    return 0;
}
