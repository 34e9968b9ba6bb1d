#pragma once

#include <QString>
#include <optional>

#include "platform/core/stage.h"

namespace rtqt {

// What a key press of the physical keyboard means to the stage.
struct KeyAction {
    std::optional<rt::Key> key;  // an editing key
    QString text;                // printable text to type
};

// Turns key presses into editing keys and text. Dead keys that reach the window
// (no input method composes them) wait for the next letter: ^ then e gives "ê".
class KeyTranslator {
public:
    KeyAction translate(int qtKey, const QString& text);

private:
    QChar pendingMark_;  // the combining mark of a dead key, or null
};

// Printable characters only: control characters (Ctrl combinations, Escape, ...) are dropped.
QString printable(const QString& text);

}  // namespace rtqt
