/*
 * Drives the proportionality examples by frame number: the current frame picks both the answer
 * clip's frame and the text copied into the host's ligne3, until a leave or a release blanks them
 * again.
 */
#include "ani_proportion.h"

#include "kit/garde.h"

namespace tc404 {

AniProportion::AniProportion()
{
    frameScript(1, [this] {
        stop();
        if (auto croix = child("croix")) croix->setVisible(false);  // from a later frame on
    });
    for (int f = 2; f <= 5; ++f) frameScript(f, [this] { entrerExemple(); });
}

void AniProportion::entrerExemple()
{
    child<rt::Clip>("repProp")->gotoAndStop(1);
    child("croix")->setVisible(false);
    auto spot = child("btProp");
    if (!spot) return;
    kit::attacherGarde(*spot, rt::Ev::Press, this, &AniProportion::montrerReponse);
    kit::attacherGarde(*spot, rt::Ev::Leave, this, &AniProportion::masquerReponse);
    kit::attacherGarde(*spot, rt::Ev::Release, this, &AniProportion::masquerReponse);
}

void AniProportion::montrerReponse()
{
    int f = currentFrame();
    if (f < 2 || f > 5) return;
    child("croix")->setVisible(true);
    child<rt::Clip>("repProp")->gotoAndStop(f);
    // The offset of 2 maps frame 2 to mess_MD34 and frame 5 to mess_MD37.
    ecrireLigne3("mess_MD3" + std::to_string(f + 2));
}

void AniProportion::masquerReponse()
{
    child<rt::Clip>("repProp")->gotoAndStop(1);
    child("croix")->setVisible(false);
    if (parent()) parent()->members().set("ligne3", std::string());
}

void AniProportion::ecrireLigne3(const std::string& nom)
{
    // Without a host, or when the named member is absent or not a string, ligne3 keeps its
    // content.
    auto* hote = parent();
    if (!hote) return;
    auto texte = hote->members().get(nom);
    if (const auto* s = texte ? std::get_if<std::string>(&*texte) : nullptr) hote->members().set("ligne3", *s);
}

}  // namespace tc404
