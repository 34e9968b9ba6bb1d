#include "audio_output.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <iostream>

namespace rtqt {

std::unique_ptr<AudioOutput> loadAudioOutput()
{
    // Where the installation puts it, relative to the program, then where the build put it.
    const QStringList places = {QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/" PAILLASSE_INSTALLED_AUDIO_MODULE "/" PAILLASSE_AUDIO_MODULE_NAME),
                                QStringLiteral(PAILLASSE_AUDIO_MODULE)};
    for (const QString& place : places) {
        QLibrary module(place);
        auto make = reinterpret_cast<MakeAudioOutput>(module.resolve(kMakeAudioOutput));
        if (!make) continue;
        std::unique_ptr<AudioOutput> out(make());
        if (out && out->open()) return out;
        return nullptr;
    }
    std::cerr << "audio module " PAILLASSE_AUDIO_MODULE_NAME " not found; sounds are off\n";
    return nullptr;
}

}  // namespace rtqt
