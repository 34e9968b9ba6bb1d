#include "piano.h"
#include "platform/core/text_field.h"
#include "tp310.h"

namespace tp310 {

void TP310::definirEtapes()
{
    definirEtape1();
    definirMesures();
    definirTons();
    definirMelodies();
}

void TP310::preparerEtape(int n)
{
    numeroDuTP = n;
    maxTP[std::size_t(n)] = params().maxTP(n);
    etape = 0;
    ctrlValid = false;
    ctrlCorrige = false;
    preparerTexteEtClavier();
    ecrireNumeroTP(n);
    masquerA("afficheNote_TP", 490, 70);
    ecrireBulle(explications(n));
}

// The join of steps 1, 2, 5 and 8; steps 3 and 6 add their fifth line.
void TP310::ecrireLignesEspacees(bool avecLigne5)
{
    std::string texte = ligne1 + "\n" + ligne2 + "\n\n" + ligne3 + "\n\n" + ligne4;
    if (avecLigne5) texte += "\n\n" + ligne5;
    child<rt::TextField>("affichage")->setText(texte);
}

// The question step of a sheet: live marks until "Vérifier", then the verdict.
void TP310::noterQuestions()
{
    child("questionTP")->setVisible(true);
    bouton("btQuestions")->setVisible(false);
    bouton("btCorrige")->setVisible(false);
    if (!ctrlValid) bouton("btVerif")->setVisible(true);
    noterEnDirect();
    if (ctrlValid) {
        ligne3.clear();
        ligne4.clear();
        ligne5.clear();
    }
}

rt::Ref<PianoVirtuel> TP310::piano(const std::string& chemin, std::source_location where) const
{
    return child<PianoVirtuel>(chemin, where);
}

}  // namespace tp310
