/*
 * Fills the lab's question sheets and runs the exercise where labels are dragged into order. The
 * sheets work by frame scripts: moving a sheet to a frame fills that frame's lists and answer
 * blocks, and frame 1 just stops and waits. In the ordering exercise a press records which label
 * is held, the release drops it into a slot or sends it home, and slotJuste later judges a slot
 * from where the labels lie. Labels and slots are tied to their numbers by the last digit of their
 * clip names.
 */
#include "questions.h"

#include <string>

#include "kit/bloc_reponse.h"
#include "kit/deposer.h"
#include "platform/core/text_field.h"

namespace tp410 {

namespace {

// Titles go to `reponse1`, `reponse2` and so on in the order given, so the sheet's frame must hold
// at least as many blocks as there are titles.
void blocs(rt::Clip& feuille, std::initializer_list<const char*> titres)
{
    int k = 1;
    for (const char* t : titres) {
        std::string bloc = "reponse" + std::to_string(k++);
        feuille.child<rt::TextField>(bloc + ".titre")->setText(t);
        // The order of the units matters: the answer checks in tp410.cpp compare the selected
        // index with kMs, kS, kMm and kM.
        kit::remplirListe(feuille, bloc + ".cb", {"ms", "s", "mm", "m"});
        feuille.child<rt::TextField>(bloc + ".valeur")->setAccepted("0-9.");
    }
}

// Reads one digit only: "drag3" gives 3, "drag12" would give 2, and an empty name or one without a
// final digit gives 0, which callers take as "no number".
unsigned chiffreFinal(const std::string& nom)
{
    return !nom.empty() && nom.back() >= '0' && nom.back() <= '9' ? unsigned(nom.back() - '0') : 0;
}

}  // namespace

QestionsTP1::QestionsTP1()
{
    frameScript(1, [this] { stop(); });
    frameScript(2, [this] {
        kit::remplirListe(*this, "cb1", {"En altitude, il y a moins d'air, le son se propage mal",
                                         "La pression de l'air empêche le son de se propager",
                                         "Le son a rencontré un obstacle qui le renvoie"});
        kit::remplirListe(*this, "cb2", {"De le distance entre le \"crieur\" et l'obstacle",
                                         "De l'intensité du cri (plus ou moins fort)",
                                         "De la fréquence du cri (aigu ou grave)"});
        kit::remplirListe(*this, "cb3", {"Plusieurs obstacles situés à des distances différentes",
                                         "Plusieurs personnes ont crié en même temps",
                                         "Plusieurs personnes ont crié en décalage"});
    });
    frameScript(3, [this] {
        kit::remplirListe(*this, "cb1", {"Montrer que le son se propage en ligne droite",
                                         "Vérifier le phénomène de l'écho", "Définir la nature du son"});
        kit::remplirListe(*this, "cb2", {"Le son ne se propage pas dans le vide", "La vitesse du son est de 340 m/s",
                                         "Le son est produit par la vibration d'un objet",
                                         "L'écran renvoie le son vers le récepteur"});
    });
    frameScript(4, [this] { blocs(*this, {"t = ", "d = ", "D = "}); });
}

QestionsTP5::QestionsTP5()
{
    frameScript(1, [this] { stop(); });
    frameScript(2, [this] { blocs(*this, {"t = ", "d = ", "P = "}); });
    frameScript(3, [this] {
        // This step has two answer blocks; its third question is a list, `cb3`.
        blocs(*this, {"t = ", "P = "});
        kit::remplirListe(*this, "cb3", {"Fond à 12 m environ", "Banc de poissons à 6 m environ",
                                         "Fond à 12 m et poissons à 6 m", "Fond à 12 m et poissons à 12 m"});
    });
}

EtiquetteDrop::EtiquetteDrop()
{
    frameScript(1, [this] {
        unsigned k = chiffreFinal(name());
        child<rt::TextField>("etiquette")->setText(k ? std::to_string(k) : "");
    });
}

QuestTP4::QuestTP4()
{
    members().expose("nDrag", &nDrag);
    members().expose("etiqY0", &etiqY0);
    frameScript(1, [this] { initialiser(); });
}

void QuestTP4::initialiser()
{
    // Index 0 is a filler, so that label k finds its home at `etiqX0[k]`; the homes lie 164 apart
    // on one row.
    etiqX0 = {0, 0, 164, 328, 492};
    etiqY0 = 0;
    const char* textes[] = {"", "Affichage de la profondeur\n(P = d/2)", "Émission d'un signal sonore vers le fond",
                            "Calcul de la distance parcourue par le signal (d = v × t)",
                            "Réception du signal réfléchi par le fond ou un banc de poissons"};
    for (int k = 1; k <= 4; ++k) {
        auto d = child("drag" + std::to_string(k));
        d->setHandCursor(true);
        auto t = d->child<rt::TextField>("etiquette");
        t->setText(textes[k]);
        // The text would otherwise take the mouse in place of the label that carries it.
        t->setMouseEnabled(false);
        d->on(rt::Ev::Press, this, &QuestTP4::glisserEtiq);
        d->on(rt::Ev::Release, this, &QuestTP4::poserEtiq);
    }
}

void QuestTP4::glisserEtiq(rt::Event& e)
{
    if (!e.currentTarget) return;
    // Kept until the release, where poserEtiq needs it to find the label's home.
    nDrag = chiffreFinal(e.currentTarget->name());
    // above the other labels, so that the release lands on the one dragged
    setChildIndex(e.currentTarget, numChildren() - 1);
    e.currentTarget->startDrag(false);
}

void QuestTP4::poserEtiq(rt::Event& e)
{
    auto* etiquette = e.currentTarget;
    if (!etiquette) return;
    etiquette->stopDrag();
    // A true result means a slot took the label; otherwise it goes home, or stays where it was let
    // go if its name gave no valid number.
    if (kit::deposerSur(*etiquette, *this, "drop", 4)) return;
    if (nDrag >= 1 && nDrag <= 4) etiquette->setPosition(etiqX0[nDrag], etiqY0);
}

// Looks for the one label expected in slot k and compares heights exactly, so it relies on a
// dropped label taking its slot's y. For k = 2 it wants `drag4` level with `drop2`. A k outside 1
// to 4 or an absent clip gives false.
bool QuestTP4::slotJuste(int k) const
{
    // Follows the course of a sounding: emission, reception, distance, then depth.
    static const int attendue[] = {0, 2, 4, 3, 1};
    if (k < 1 || k > 4) return false;
    auto slot = child("drop" + std::to_string(k));
    auto etiquette = child("drag" + std::to_string(attendue[k]));
    return slot && etiquette && etiquette->y() == slot->y();
}

}  // namespace tp410
