/*
 * Drives the multimeter exercise in two phases kept in `etape`. While it is 0, an update turns the
 * selector positions into messages and displays, through one table per meter. Once the three
 * selectors are right together, later updates lock the meters and show the question. Choosing a
 * relation calls montrerSmiley, which shows or hides `reponseLoiOhm`; the next update reads that
 * visibility to pick its lines.
 */
#include <array>
#include <tuple>
#include <utility>
#include <variant>

#include "kit/arreter_sur_image.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"
#include "questions.h"
#include "tp305.h"

namespace tp305 {

namespace {
constexpr int kVoltmetre = 9, kAmperemetre = 2, kOhmmetre = 5;  // the right positions
constexpr int kEteint = 7;

// A meter's message (one or two message keys) and display at each position, 1 to 10.
struct Lecture {
    // Looked up without a test, so it must hold a key; only the second message may be null.
    const char* message1;
    const char* message2;
    const char* affichage;  // a reading field's name ("ten2"), "!" for the overload, or the text
};
using Table = std::array<Lecture, 10>;

// clang-format off
const Table kVolt = {{
    {"mess_Err0", "mess_Err4", "!"}, {"mess_Err0", "mess_Err4", "!"}, {"mess_Err0", "mess_Err4", "!"},
    {"mess_Err0", "mess_Err3", "!"}, {"mess_Err0", "mess_Err3", "!"}, {"mess_Err0", "mess_Err3", "!"},
    {"mess_MD210", nullptr, ""},
    {"mess_Err10", "mess_Err11", "ten1"}, {"mess_Err10", "mess_Err12", "ten2"}, {"mess_Err10", "mess_Err13", "ten3"},
}};
// Rows follow the selector, so row 0 is position 1. Here position 2 leads to `int2`, which reads
// 51 on this screen.
const Table kAmpere = {{
    {"mess_Err10", "mess_Err11", "int1"}, {"mess_Err10", "mess_Err12", "int2"}, {"mess_Err10", "mess_Err13", "int3"},
    {"mess_Err0", "mess_Err5", "!"}, {"mess_Err0", "mess_Err5", "!"}, {"mess_Err0", "mess_Err5", "!"},
    {"mess_MD220", nullptr, ""},
    {"mess_Err0", "mess_Err6", "0.00"}, {"mess_Err0", "mess_Err6", "0.0"}, {"mess_Err0", "mess_Err6", "00.0"},
}};
const Table kOhm = {{
    {"mess_Err0", "mess_Err1", "0.00"}, {"mess_Err0", "mess_Err1", "0.0"}, {"mess_Err0", "mess_Err1", "00.0"},
    {"mess_Err10", "mess_Err13", "res3"}, {"mess_Err10", "mess_Err12", "res2"}, {"mess_Err10", "mess_Err11", "res1"},
    {"mess_MD230", nullptr, ""},
    {"mess_Err0", "mess_Err2", "0.00"}, {"mess_Err0", "mess_Err2", "0.0"}, {"mess_Err0", "mess_Err2", "00.0"},
}};
// clang-format on
}

void TP305::initialiserImg3()
{
    preparerMethode();
    child<rt::Clip>("paillasse")->gotoAndStop(5);
    reglerGenerateur(child<rt::Clip>("generateur"), 9);
    for (auto [nom, boitier] : {std::pair{"multimetreG", 2}, {"multimetreM", 3}, {"multimetreD", 3}}) {
        Multimetre m = meter(nom);
        m.verrouiller(false);
        m.boitier(boitier);
        m.regler(kEteint);
    }
    for (const char* f : {"affichage1", "affichage2", "affichage3"}) child(f)->setMouseEnabled(false);
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("bulleExplic.etiquette")
        ->setText(message("mess_MD261") + "\n" + message("mess_MD262") + "\n" + message("mess_MD263"));
    child<rt::Clip>("question")->gotoAndStop(1);
    kit::arreterSurImage(*this, "question.smiley1", 2, false);
    child("separe1")->setVisible(true);
    child("separe2")->setVisible(true);
    masquerA("reponseLoiOhm", 140, 250);
    etape = 0;
    // The first range of each quantity reads as an overload. The other two give the same quantity
    // with different precision, such as 16.83 and 17.0.
    int1 = valeurMaxi;
    int2 = "51";
    int3 = "0.05";
    ten1 = valeurMaxi;
    ten2 = "16.83";
    ten3 = "17.0";
    res1 = valeurMaxi;
    res2 = "0.330";
    res3 = "0.3";
    child("question.cb1")->on(rt::Ev::Change, this, &TP305::montrerSmiley);
}

void TP305::montrerSmiley()
{
    // Entries count from 0, so index 1 is "16.83 = 330 × 0.051". The first entry also works out to
    // 16.83, yet it gets the wrong face.
    bool juste = child<rt::ComboBox>("question.cb1")->selectedIndex() == QuestImg03::kRelationJuste;
    auto smiley = child<rt::Clip>("question.smiley1");
    smiley->setVisible(true);
    smiley->gotoAndStop(juste ? 1 : 2);
    child("reponseLoiOhm")->setVisible(juste);
}

void TP305::reglerMultimetres()
{
    auto lecture = [this](const Lecture& l) -> std::string {
        // The cases are tried in order: "!" gives the overload text, the name of an exposed string
        // member gives its value, and anything else is shown as written. So "ten2" becomes 16.83,
        // while "0.00" names no exposed member and stays as it is.
        std::string a = l.affichage;
        if (a == "!") return valeurMaxi;
        if (auto v = members().get(a))
            if (auto s = std::get_if<std::string>(&*v)) return *s;
        return a;
    };
    for (auto [nom, champ, table] : {std::tuple{"multimetreG", "affichage1", &kVolt},
                                     {"multimetreM", "affichage2", &kAmpere}, {"multimetreD", "affichage3", &kOhm}}) {
        Multimetre m = meter(nom);
        int p = m.position();
        // A position outside 1 to 10 has no row, so that meter keeps its last message and display.
        if (p < 1 || p > 10) continue;
        const Lecture& l = (*table)[std::size_t(p - 1)];
        std::string texte = message(l.message1);
        if (l.message2) texte += "\n" + message(l.message2);
        child<rt::TextField>(champ)->setText(texte);
        m.ecrire(lecture(l));
    }
}

void TP305::actualiserImg3()
{
    if (etape == 0) {
        ecrireLignes("", "", "", "");
        child("question")->setVisible(false);
        reglerMultimetres();
        // The three positions must be right at the same update. The return below then puts off
        // locking and the question until the next call.
        if (meter("multimetreG").position() == kVoltmetre && meter("multimetreM").position() == kAmperemetre &&
            meter("multimetreD").position() == kOhmmetre)
            etape = 1;
        return;
    }
    for (const char* f : {"affichage1", "affichage2", "affichage3"}) child<rt::TextField>(f)->setText("");
    ecrireLignes("", "mess_MD24", "mess_MD03", "");
    // The readings are passed as pointers to the members, so the meters show what initialiserImg3
    // stored, at the positions that were just reached.
    for (auto [nom, position, lecture] : {std::tuple{"multimetreG", kVoltmetre, &ten2},
                                          {"multimetreM", kAmperemetre, &int2}, {"multimetreD", kOhmmetre, &res2}}) {
        Multimetre m = meter(nom);
        m.verrouiller(true);
        m.regler(position, *lecture);
    }
    child("separe1")->setVisible(false);
    child("separe2")->setVisible(false);
    child("question")->setVisible(true);
    child<rt::TextField>("question.etiquette1")->setText(message("mess_MD25"));
    // Visible only while the right relation is chosen. Picking a wrong one hides it, and the lines
    // written above then stand again.
    if (child("reponseLoiOhm")->visible()) {
        ecrireLignes("mess_MD02", "", "message002", "");
        bouton("btExplique")->setVisible(true);
    }
}

}  // namespace tp305
