/*
 * Assembles the lab and holds what its screens share. The constructor registers the commands and
 * defines the screens, whose callbacks then use the helpers here to write lines, open the question
 * sheet and read answers. The variable etape carries the progress within a screen, with 10 meaning
 * that the questions are open. The magnifier handlers work in pairs: leaving undoes only what
 * pressing enlarged.
 */
#include "tc311.h"

#include "kit/lab_params.h"
#include "messages.h"
#include "platform/core/combo_box.h"
#include "platform/core/text_field.h"

namespace tc311 {

TC311::TC311() : ActiviteTP(kit::labParams("TC311"), messagesTC311())
{
    members().expose("temperature", &temperature);
    commande("graphikOn", [this] { graphikOn(); });
    commande("corriger", [this] { corriger(); });
    definirMethodes();
    definirTP1();
    definirTP2();
    definirCourbes();
    placerClaviers(placesClavier());
}

void TC311::poursuivre()
{
    // TP 2's introduction gives way to the burette on the same screen.
    if (currentFrame() == 11 && etape == 0) {
        etape = 1;
        return;
    }
    ActiviteTP::poursuivre();
}

void TC311::montrerQuestions()
{
    // The screens test for step 10 on their next pass and open the sheet then.
    etape = 10;
    ctrlValid = false;
    // Frame 11 serves both TP 2 and TP 3, so opening the questions there switches the marking and
    // the bubble to TP 3, unless it is already under way.
    if (currentFrame() == 11 && numeroDuTP != 3) {
        changerNotation(notationTP3());
        bulle(explications(2));
    }
}

void TC311::zoomerPlus()
{
    if (currentFrame() == 3) {
        // Indexed by step: step 0 has nothing to enlarge, and steps 3 and 4 share the third
        // beaker.
        static const char* becherDeLEtape[] = {"", "becher1", "becher2", "becher3", "becher3"};
        if (etape < 1 || etape > 4) return;
        auto b = child(becherDeLEtape[etape]);
        b->setScale(4);
        b->setY(250);
    } else if (currentFrame() == 11) {
        // Remembers that a press really enlarged the burette, so that merely passing over the
        // magnifier does not make zoomerMoins show the bench objects again.
        loupeTP2_ = true;
        for (const char* nom : {"potence", "becher", "phMetre"}) child(nom)->setVisible(false);
        child("burette")->setScale(1);
    }
}

void TC311::zoomerMoins()
{
    if (currentFrame() == 3) {
        for (const char* nom : {"becher1", "becher2", "becher3"}) {
            auto b = child(nom);
            // A scale of 4 marks the beaker that zoomerPlus enlarged; the others keep their place.
            if (b->scaleX() == 4) {
                b->setScale(2);
                b->setY(330);
            }
        }
    } else if (currentFrame() == 11 && loupeTP2_) {
        loupeTP2_ = false;
        for (const char* nom : {"potence", "becher", "phMetre"}) child(nom)->setVisible(true);
        child("burette")->setScale(0.6);
    }
}

// ---------------------------------------------------------------- helpers of the screens

void TC311::afficherLignes(const std::string& nom)
{
    champ(nom)->setText(ligne1 + "\n" + ligne2 + "\n" + ligne3 + "\n\n" + ligne4 + "\n\n" + ligne5);
}

void TC311::lectureEtape(bool drapeau)
{
    auto f = champ("etiquetEtape");
    f->setVisible(true);
    f->setText(kit::lectureEtape(etape, drapeau));
}

void TC311::ouvrirQuestions()
{
    bouton("btQuestions")->setVisible(false);
    child("questionTP")->setVisible(true);
    if (!ctrlValid) {
        bouton("btVerif")->setVisible(true);
        bouton("btSuite")->setVisible(false);
    } else {
        ligne3.clear();
        ligne4.clear();
    }
}

void TC311::preparerTexte()
{
    preparerTexteEtClavier();
    // Higher than on the index: open at y 370 it would cover the volume field of TP 3 to 5.
    clavier()->setPosition(90, 280);
}

void TC311::bulle(const std::string& texte)
{
    masquerA("bulleExplic", 25, 50);
    child<rt::TextField>("bulleExplic.etiquette")->setText(texte);
}

// The verified display of a question step; `ligneFeedback` carries message002.
void TC311::retourVerifie(int ligneFeedback)
{
    // Written first, so a feedback line of 1, 3 or 4 would be lost to the writes below.
    ligne(ligneFeedback) = message("message002");
    ligne3.clear();
    ligne4.clear();
    bouton("btExplique")->setVisible(true);
    bouton("btVerif")->setVisible(false);
    bouton("btSuite")->setVisible(true);
    child("afficheNote_TP")->setVisible(true);
    // Full marks get message001, any other score message003.
    ligne1 = message(notAffiche == maxAffiche ? "message001" : "message003");
}

int TC311::choix(const std::string& chemin) const
{
    auto l = child<rt::ComboBox>(chemin);
    // A missing list gives -1, which matches no answer key, so the question counts as wrong.
    return l ? l->selectedIndex() : -1;
}

std::string TC311::texte(const std::string& chemin) const
{
    auto f = child<rt::TextField>(chemin);
    return f ? f->text() : std::string{};
}

}  // namespace tc311
