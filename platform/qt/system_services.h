#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/core/services.h"

namespace rtqt {

// Whether openUrl opens `url`: an http or https address with a host.
bool isWebPage(const std::string& url);

// What the program asks of the desktop: links, full screen, quitting, the pointer.
// Full screen and the pointer apply to the window attached later; a request made before
// is kept and applied then.
class QtSystemServices : public rt::SystemServices {
public:
    // Only web pages (http, https) are opened, in the system's browser.
    void openUrl(const std::string& url) override;
    void setFullScreen(bool on) override;
    void quit() override;
    void setPointerHidden(bool hidden) override;

    // `honourFullScreen` false is the windowed mode for development: full-screen requests
    // are remembered but leave the window as it is.
    void attachWindow(QWidget* window, bool honourFullScreen);
    bool fullScreenWanted() const { return fullScreen_; }
    bool pointerHidden() const { return pointerHidden_; }

private:
    void applyFullScreen();

    QPointer<QWidget> window_;
    QRect normalGeometry_;
    bool honourFullScreen_ = true;
    bool fullScreen_ = false;
    bool fullScreenAsked_ = false;
    bool pointerHidden_ = false;
};

}  // namespace rtqt
