#include "audio_output.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <iostream>

namespace rtqt {

namespace {

// The module's output, with the module unloaded after it: the audio libraries it brought keep
// their connection to the sound server for the life of the process, so a server that went
// away is reached again only by a fresh load.
class ModuleOutput : public AudioOutput {
public:
    ModuleOutput(std::unique_ptr<QLibrary> module, std::unique_ptr<AudioOutput> out)
        : module_(std::move(module)), out_(std::move(out))
    {
    }
    ~ModuleOutput() override
    {
        out_.reset();
        module_->unload();
    }
    bool open() override { return out_->open(); }
    int sampleRate() const override { return out_->sampleRate(); }
    int channels() const override { return out_->channels(); }
    bool failed() const override { return out_->failed(); }
    std::int64_t bytesFree() const override { return out_->bytesFree(); }
    void write(const std::int16_t* samples, std::int64_t bytes) override { out_->write(samples, bytes); }
    void close() override { out_->close(); }

private:
    std::unique_ptr<QLibrary> module_;
    std::unique_ptr<AudioOutput> out_;
};

}  // namespace

std::unique_ptr<AudioOutput> loadAudioOutput()
{
    // Where the installation puts it, relative to the program, then where the build put it.
    const QStringList places = {QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/" PAILLASSE_INSTALLED_AUDIO_MODULE "/" PAILLASSE_AUDIO_MODULE_NAME),
                                QStringLiteral(PAILLASSE_AUDIO_MODULE)};
    for (const QString& place : places) {
        auto module = std::make_unique<QLibrary>(place);
        auto make = reinterpret_cast<MakeAudioOutput>(module->resolve(kMakeAudioOutput));
        if (!make) continue;
        auto out = std::make_unique<ModuleOutput>(std::move(module), std::unique_ptr<AudioOutput>(make()));
        if (out->open()) return out;
        return nullptr;
    }
    std::cerr << "audio module " PAILLASSE_AUDIO_MODULE_NAME " not found; sounds are off\n";
    return nullptr;
}

}  // namespace rtqt
