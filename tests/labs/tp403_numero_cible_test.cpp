// The number a pressed widget of the voltage lab reads from its instance name.
#include <gtest/gtest.h>

#include "labs/TP403_Tension/numero_cible.h"
#include "platform/core/clip.h"

namespace {

// `place` counts from 0, so the 2 of "drag2" is at 4, and `dernier` is itself accepted. The event
// points at the local widget, which therefore has to outlive the call.
unsigned numero(const char* nom, std::size_t place, unsigned dernier)
{
    rt::Clip widget;
    widget.setName(nom);
    return tp403::numeroDeLaCible(rt::Event(rt::Ev::Press, &widget), place, dernier);
}

TEST(TP403NumeroCible, ReadsTheDigitAtItsPlaceWithinTheRange)
{
    EXPECT_EQ(numero("drag2", 4, 3), 2u);
    EXPECT_EQ(numero("bt5", 2, 5), 5u);
    EXPECT_EQ(numero("bt7", 2, 7), 7u);
}

// Zero means no number, so widgets have to be numbered from 1.
TEST(TP403NumeroCible, NoWidgetNoDigitOrBeyondTheLastIsZero)
{
    EXPECT_EQ(tp403::numeroDeLaCible(rt::Event(rt::Ev::Press), 4, 3), 0u);
    EXPECT_EQ(numero("drag4", 4, 3), 0u);
    EXPECT_EQ(numero("dragX", 4, 3), 0u);
    EXPECT_EQ(numero("drag", 4, 3), 0u);
}

}  // namespace
