/*
 * Feeds key presses, as Qt key codes with their text, to rtqt::KeyTranslator and checks what comes
 * out as one string. The tests share run(), which writes editing keys as bracketed names among the
 * typed characters, so order is checked as well as content. They cover plain characters, editing
 * keys, presses that give nothing, and accents waiting for a letter.
 */
#include "platform/qt/key_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Press {
    int key;
    const char16_t* text;
};

// Feeds presses and collects what reaches the stage: typed text, and editing keys as [Name].
QString run(const std::vector<Press>& presses)
{
    // Indexed by the numeric value of the translated key, so the order must follow that enum.
    static const char* names[] = {"Backspace", "Delete", "Enter", "Tab", "Escape", "Left", "Right", "Home", "End"};
    // One translator serves the whole sequence, since a dead key must be remembered until the next
    // press. A new one per call keeps a pending accent out of the next case.
    rtqt::KeyTranslator keys;
    QString out;
    for (const auto& p : presses) {
        rtqt::KeyAction a = keys.translate(p.key, QString::fromUtf16(p.text));
        if (a.key) out += QStringLiteral("[%1]").arg(names[int(*a.key)]);
        out += a.text;
    }
    return out;
}

TEST(KeyInput, FrenchKeyboardCharactersAreTyped)
{
    // What an AZERTY keyboard sends for its unshifted top row and a few others.
    EXPECT_EQ(run({{Qt::Key_Ampersand, u"&"}, {Qt::Key_Eacute, u"é"}, {Qt::Key_QuoteDbl, u"\""},
                   {Qt::Key_Apostrophe, u"'"}, {Qt::Key_ParenLeft, u"("}, {Qt::Key_Minus, u"-"},
                   {Qt::Key_Egrave, u"è"}, {Qt::Key_Underscore, u"_"}, {Qt::Key_Ccedilla, u"ç"},
                   {Qt::Key_Agrave, u"à"}}),
              QString::fromUtf16(u"&é\"'(-è_çà"));
    EXPECT_EQ(run({{Qt::Key_Ugrave, u"ù"}, {Qt::Key_twosuperior, u"²"}, {Qt::Key_E, u"€"},
                   {Qt::Key_Comma, u","}, {Qt::Key_Semicolon, u";"}}),
              QString::fromUtf16(u"ù²€,;"));
}

TEST(KeyInput, EditingKeysGoToTheStageAsKeys)
{
    // Return and Enter give the same key, as do Tab and Backtab. Text such as "\b" or "\r" must
    // not be typed as well.
    EXPECT_EQ(run({{Qt::Key_Backspace, u"\b"}, {Qt::Key_Delete, u"\x7f"}, {Qt::Key_Return, u"\r"},
                   {Qt::Key_Enter, u"\r"}, {Qt::Key_Tab, u"\t"}, {Qt::Key_Backtab, u""}, {Qt::Key_Escape, u"\x1b"},
                   {Qt::Key_Left, u""}, {Qt::Key_Right, u""}, {Qt::Key_Home, u""}, {Qt::Key_End, u""}}),
              "[Backspace][Delete][Enter][Enter][Tab][Tab][Escape][Left][Right][Home][End]");
}

TEST(KeyInput, ControlCharactersAndBareModifiersTypeNothing)
{
    EXPECT_EQ(run({{Qt::Key_C, u"\x03"}, {Qt::Key_Shift, u""}, {Qt::Key_AltGr, u""}, {Qt::Key_F5, u""}}), "");
}

TEST(KeyInput, DeadKeysComposeWithTheNextLetter)
{
    struct Case {
        std::vector<Press> presses;
        const char16_t* typed;
    };
    // With two different accents the first is typed alone when the second arrives, and the second
    // then joins the letter: ¨, ^, a gives "¨â". Backspace drops a waiting accent, so the e after
    // it stays plain.
    const Case cases[] = {
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_E, u"e"}}, u"ê"},
        {{{Qt::Key_Dead_Diaeresis, u""}, {Qt::Key_I, u"i"}}, u"ï"},
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_O, u"O"}}, u"Ô"},
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_Space, u" "}}, u"^"},               // the accent alone
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_Dead_Circumflex, u""}}, u"^"},      // pressed twice
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_X, u"x"}}, u"^x"},                  // no such letter
        {{{Qt::Key_Dead_Diaeresis, u""}, {Qt::Key_Dead_Circumflex, u""}, {Qt::Key_A, u"a"}}, u"¨â"},
        {{{Qt::Key_Dead_Circumflex, u""}, {Qt::Key_Backspace, u"\b"}, {Qt::Key_E, u"e"}}, u"e"},
    };
    for (const auto& c : cases) {
        // Removing the name leaves only typed text to compare, so these cases do not settle
        // whether Backspace itself reaches the stage.
        QString got = run(c.presses).remove("[Backspace]");
        EXPECT_EQ(got, QString::fromUtf16(c.typed)) << got.toStdString();
    }
}

}  // namespace
