/*
 * Turns a key press into an editing key, text or nothing, and composes accents when no input
 * method has done so. translate() looks for an editing key first, then a dead key, then printable
 * text. The accent waiting in pendingMark_ is the only state between calls, so presses must arrive
 * in the order they were typed.
 */
#include "key_input.h"

namespace rtqt {

namespace {
struct DeadKey {
    int qtKey;
    char16_t mark;     // combining
    char16_t spacing;  // the accent on its own
};
constexpr DeadKey kDeadKeys[] = {
    {Qt::Key_Dead_Grave, u'\u0300', u'`'},       {Qt::Key_Dead_Acute, u'\u0301', u'\u00B4'},
    {Qt::Key_Dead_Circumflex, u'\u0302', u'^'},  {Qt::Key_Dead_Tilde, u'\u0303', u'~'},
    {Qt::Key_Dead_Diaeresis, u'\u0308', u'\u00A8'}, {Qt::Key_Dead_Abovering, u'\u030A', u'\u02DA'},
    {Qt::Key_Dead_Caron, u'\u030C', u'\u02C7'},  {Qt::Key_Dead_Cedilla, u'\u0327', u'\u00B8'},
};

const DeadKey* deadKey(int qtKey)
{
    for (const auto& d : kDeadKeys)
        if (d.qtKey == qtKey) return &d;
    return nullptr;
}

// Gives a null character for a mark that is not in the table.
QChar spacingOf(QChar mark)
{
    for (const auto& d : kDeadKeys)
        if (d.mark == mark.unicode()) return QChar(d.spacing);
    return {};
}

std::optional<rt::Key> editingKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return rt::Key::Backspace;
    case Qt::Key_Delete: return rt::Key::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter: return rt::Key::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return rt::Key::Tab;
    case Qt::Key_Escape: return rt::Key::Escape;
    case Qt::Key_Left: return rt::Key::Left;
    case Qt::Key_Right: return rt::Key::Right;
    case Qt::Key_Home: return rt::Key::Home;
    case Qt::Key_End: return rt::Key::End;
    default: return std::nullopt;
    }
}
}  // namespace

QString printable(const QString& text)
{
    QString out;
    // Works on UTF-16 units. The category test also drops the controls from 0x80 to 0x9F, which
    // the first two tests let through.
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && c.category() != QChar::Other_Control) out += c;
    return out;
}

KeyAction KeyTranslator::translate(int qtKey, const QString& text)
{
    KeyAction a;
    if (auto k = editingKey(qtKey)) {
        // An editing key discards a waiting accent: ^ then Backspace gives only Backspace.
        pendingMark_ = QChar();
        a.key = k;
        return a;
    }
    if (const DeadKey* d = deadKey(qtKey)) {
        // The same dead key twice, or another one, lets the waiting accent out on its own.
        if (!pendingMark_.isNull()) a.text = spacingOf(pendingMark_);
        // ^ twice gives one "^" and leaves nothing waiting; ^ then an acute gives "^" and leaves
        // the acute waiting.
        pendingMark_ = pendingMark_ == QChar(d->mark) ? QChar() : QChar(d->mark);
        return a;
    }
    QString typed = printable(text);
    // Returns before the accent is touched, so a press without text, such as Shift, does not lose
    // it: ^ then Shift+E still gives "Ê".
    if (typed.isEmpty()) return a;
    if (pendingMark_.isNull()) {
        a.text = typed;
        return a;
    }
    const QChar mark = pendingMark_;
    pendingMark_ = QChar();
    if (typed == QLatin1String(" ")) {
        a.text = spacingOf(mark);
        return a;
    }
    // Only the first character takes the accent. ^ and e compose to the single "ê"; ^ and x have
    // no composed form and stay two units, so the result is "^x".
    QString composed = (typed.left(1) + mark).normalized(QString::NormalizationForm_C);
    a.text = (composed.size() == 1 ? composed : spacingOf(mark) + typed.left(1)) + typed.mid(1);
    return a;
}

}  // namespace rtqt
