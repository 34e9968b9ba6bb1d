#include "chrono.h"

#include "garde.h"
#include "platform/core/numbers.h"
#include "platform/core/text_field.h"

namespace kit {

Chrono::Chrono(Copie copie) : copie_(copie)
{
    members().expose("chrono", &chrono);
    members().expose("chronoMax", &chronoMax);
    members().expose("actionFin", &actionFin);
    frameScript(1, [this] { demarrer(); });
}

void Chrono::remettreAZero()
{
    actionFin = false;
    chrono = 0;
}

void Chrono::demarrer()
{
    remettreAZero();
    setVisible(true);
    // The repeat count is the limit as it stands now; the widget starts before its
    // screen's set-up writes the limit, so the timer runs without end.
    moteur = rt::Timer::create(1000, int(chronoMax));
    attacherGarde(*moteur, rt::Ev::TimerTick, this, &Chrono::avancer);
    on(rt::Ev::Refresh, this, &Chrono::donnerChrono);
}

void Chrono::avancer() { chrono += 1; }

void Chrono::lancerUneFois()
{
    if (moteur && !moteur->running() && !actionFin) moteur->start();
}

void Chrono::donnerChrono()
{
    child<rt::TextField>("etiquette1")->setText(rt::numberToText(chrono));
    child<rt::TextField>("etiquette2")->setText(rt::boolToText(actionFin));
    if (copie_ == Copie::TC310) child<rt::TextField>("etiquette3")->setText(rt::numberToText(chronoMax));
    actionFin = chrono == double(chronoMax);
    if (copie_ == Copie::TC310 && actionFin && moteur) moteur->stop();
}

}  // namespace kit
