#pragma once

#include <string>
#include <string_view>

#include "platform/core/clip.h"

namespace launcher {

// The teacher panel: page 1 asks the password (and offers the web site), page 2 says it
// was wrong (or that none is set), page 3 links to the worksheet indexes.
class avertissementProff : public rt::Clip {
public:
    avertissementProff();

    // The installed password record and web site host that the panel checks against.
    void configurer(std::string motPasse, std::string hote);
    // Shown on page 1, with an empty password field.
    void ouvrir();
    // Hidden, with an empty password field that no longer has the keyboard.
    void cacher();

private:
    void initialiserPage1();
    void initialiserPage2();
    void initialiserPage3();
    void validerMotPass();
    void masquerAvis();
    void connecterAuSite();
    void lienSitePdf();
    void lienSiteDoc();
    void ouvrirPage(std::string_view page);
    void viderMotPasse();

    std::string motPasse_;  // salted record, never the password itself
    std::string hote_;
};

}  // namespace launcher
