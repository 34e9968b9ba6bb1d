#pragma once

#include <memory>
#include <string>

#include "platform/core/module.h"
#include "settings.h"

namespace launcher {

struct Page;

// The launcher's main clip: start screen (1), six catalogue pages (2 to 7), host screen (8).
class lanceurTP : public rt::Clip {
public:
    explicit lanceurTP(Settings reglages = {});

    rt::ModuleHost* monChargeur() const { return monChargeur_.get(); }
    // What a click on an available topic does, for the topic of that stem.
    bool chargerModule(const std::string& stem);

    unsigned noBt = 0;
    bool OS_windows = false;

private:
    void initialiserImg1();
    void initialiserCatalogue(const Page& page);
    void initialiserImg8();
    void remplacerChargeur();
    void retirerBoutonsHote();
    void signalerEchec();

    void allerItem(rt::Event& e);
    void allerImg1();
    void afficherSommaire(rt::Event& e);
    void masquerSommaire();
    void dechargerTout();
    void toutFermer();
    void afficherTP();

    Settings reglages_;
    std::shared_ptr<rt::ModuleHost> monChargeur_;
};

}  // namespace launcher
