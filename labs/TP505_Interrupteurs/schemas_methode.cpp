/*
 * Drives two example sheets, one for switches and one for element symbols. On the switch sheet a
 * press flips a switch between its frames 1 and 2, and the refresh handler derives the lamps and
 * arrows of the two examples from that frame, so the switch's frame is the one state to change.
 * The symbol sheet just puts the symbol of each frame in its first state.
 */
#include "schemas_methode.h"

#include "kit/garde.h"
#include "kit/nom_instance.h"
#include "platform/core/text_field.h"

namespace tp505 {

namespace {
const char* const kInters[] = {"int1", "int2"};
}

SchemasInterurpteurs::SchemasInterurpteurs()
{
    frameScript(1, [this] {
        for (const char* nom : kInters) {
            auto k = child(nom);
            kit::attacherGarde(*k, rt::Ev::Enter, this, &SchemasInterurpteurs::nommmerInter);
            kit::attacherGarde(*k, rt::Ev::Press, this, &SchemasInterurpteurs::onOffInter);
            kit::attacherGarde(*k, rt::Ev::Release, this, &SchemasInterurpteurs::nommerRien);
            kit::attacherGarde(*k, rt::Ev::Leave, this, &SchemasInterurpteurs::nommerRien);
        }
    });
    frameScript(2, [this] { montrerExemple(true); });
    frameScript(3, [this] { montrerExemple(false); });
}

void SchemasInterurpteurs::montrerExemple(bool simple)
{
    // These arrows agree with what actualAnim2Img derives for a switch on frame 1: none in the
    // simple example, flech1 in the two-way one.
    child("flech1")->setVisible(!simple);
    child("flech2")->setVisible(false);
    for (const char* nom : kInters) {
        auto k = child<rt::Clip>(nom);
        if (!k) continue;  // the second example has one switch
        k->gotoAndStop(1);
        // The naming handlers of frame 1 come off, so the label emptied below stays blank when the
        // pointer passes over a switch.
        k->off(rt::Ev::Enter, this, &SchemasInterurpteurs::nommmerInter);
        k->off(rt::Ev::Release, this, &SchemasInterurpteurs::nommerRien);
        k->off(rt::Ev::Leave, this, &SchemasInterurpteurs::nommerRien);
        kit::attacherGarde(*k, rt::Ev::Press, this, &SchemasInterurpteurs::onOffInter);
    }
    if (auto int1 = child("int1")) int1->setVisible(simple);
    child("int2")->setVisible(!simple);
    for (const char* nom : {"dipole0", "dipole1", "dipole2"}) child(std::string(nom) + ".bouton")->setVisible(false);
    child<rt::TextField>("etiquette")->setText("");
    on(rt::Ev::Refresh, this, &SchemasInterurpteurs::actualAnim2Img);
}

void SchemasInterurpteurs::nommmerInter(rt::Event& e)
{
    if (!e.currentTarget) return;
    // The digit after "int" tells the kind of switch: "int1" gives 1, "int2" gives 2.
    unsigned k = kit::chiffreDuNom(*e.currentTarget, 3);
    auto etiquette = child<rt::TextField>("etiquette");
    if (k == 1) etiquette->setText("Interrupteur simple-allumage");
    if (k == 2) etiquette->setText("Interrupteur va-et-vient");
}

void SchemasInterurpteurs::nommerRien() { child<rt::TextField>("etiquette")->setText(""); }

void SchemasInterurpteurs::onOffInter(rt::Event& e)
{
    auto* k = dynamic_cast<rt::Clip*>(e.currentTarget);
    if (k) k->gotoAndStop(k->currentFrame() == 2 ? 1 : 2);
}

// Does nothing on frame 1, where the switches have no lamps to drive.
void SchemasInterurpteurs::actualAnim2Img()
{
    auto l1 = child<rt::Clip>("dipole1"), l2 = child<rt::Clip>("dipole2");
    if (currentFrame() == 2) {
        bool ferme = child<rt::Clip>("int1")->currentFrame() == 2;
        l1->gotoAndStop(ferme ? 2 : 1);
        l2->gotoAndStop(ferme ? 2 : 1);
        child("flech1")->setVisible(ferme);
        child("flech2")->setVisible(ferme);
    } else if (currentFrame() == 3) {
        // One lamp is lit in either position: position 1 lights dipole1 and shows flech1, position
        // 2 lights dipole2 and shows flech2.
        bool premier = child<rt::Clip>("int2")->currentFrame() == 1;
        child("flech1")->setVisible(premier);
        child("flech2")->setVisible(!premier);
        l1->gotoAndStop(premier ? 2 : 1);
        l2->gotoAndStop(premier ? 1 : 2);
    }
}

SchemasDipoles::SchemasDipoles()
{
    for (int f = 1; f <= 5; ++f)
        frameScript(f, [this, f] {
            if (f == 1) stop();
            // Frame 3 holds its symbol under an instance name of its own.
            auto s = child<rt::Clip>(f == 3 ? "schemL" : "schemDip");
            s->gotoAndStop(1);
            s->child("bouton")->setVisible(false);
        });
}

}  // namespace tp505
