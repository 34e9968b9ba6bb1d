/*
 * Carries out requests to the desktop: opening web pages, full screen, hiding the pointer and
 * quitting. Full-screen and pointer requests are remembered in fields, so they may come before a
 * window is attached; attachWindow() then applies them.
 */
#include "system_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QScreen>
#include <QUrl>
#include <iostream>

namespace rtqt {

// Strict parsing rejects malformed addresses instead of repairing them. The scheme is compared in
// lower case, and a host is required, so a mail or file address is refused.
bool isWebPage(const std::string& url)
{
    QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    return u.isValid() && (scheme == "http" || scheme == "https") && !u.host().isEmpty();
}

void QtSystemServices::openUrl(const std::string& url)
{
    if (!isWebPage(url)) {
        std::cerr << "not opening '" << url << "': only http and https web pages are opened\n";
        return;
    }
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode)))
        std::cerr << "the system could not open '" << url << "'\n";
}

void QtSystemServices::setFullScreen(bool on)
{
    fullScreen_ = on;
    // Marks the choice as made, so that a request to leave full screen before attachWindow() is
    // not overridden by its default.
    fullScreenAsked_ = true;
    applyFullScreen();
}

void QtSystemServices::quit()
{
    // Queued, so that a request made before the event loop runs still ends it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void QtSystemServices::setPointerHidden(bool hidden)
{
    pointerHidden_ = hidden;
    if (window_) {
        if (hidden) window_->setCursor(Qt::BlankCursor);
        else window_->unsetCursor();
    }
}

void QtSystemServices::attachWindow(QWidget* window, bool honourFullScreen)
{
    window_ = window;
    honourFullScreen_ = honourFullScreen;
    // A window that honours full screen starts that way unless something was asked for earlier.
    if (honourFullScreen && !fullScreenAsked_) fullScreen_ = true;
    applyFullScreen();
    setPointerHidden(pointerHidden_);
}

void QtSystemServices::applyFullScreen()
{
    if (!window_ || !honourFullScreen_) return;
    const bool now = window_->windowState() & Qt::WindowFullScreen;
    // Besides saving work, this keeps a repeated request from storing the full-screen geometry as
    // the normal one.
    if (now == fullScreen_) return;
    if (fullScreen_) {
        // Without a window manager (a kiosk session) the state alone leaves the size as it was.
        normalGeometry_ = window_->geometry();
        if (QScreen* screen = window_->screen()) window_->setGeometry(screen->geometry());
        window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
    } else {
        window_->setWindowState(window_->windowState() & ~Qt::WindowFullScreen);
        // Restored after the state is cleared; the geometry is invalid if full screen was not
        // entered from here.
        if (normalGeometry_.isValid()) window_->setGeometry(normalGeometry_);
    }
}

}  // namespace rtqt
