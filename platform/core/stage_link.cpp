/*
 * Keeps the one current stage and hands it what the display objects report, through the virtual
 * record calls; while no stage is set, a report is dropped.
 */
#include "stage_link.h"

namespace rt {

namespace {
StageLink* gCurrent = nullptr;
}

StageLink* StageLink::current() { return gCurrent; }
void StageLink::setCurrent(StageLink* s) { gCurrent = s; }

void StageLink::touch()
{
    if (gCurrent) gCurrent->recordTouch();
}

void StageLink::changing(DisplayObject& o)
{
    if (gCurrent) gCurrent->recordChange(o);
}

void StageLink::stirred()
{
    if (gCurrent) gCurrent->recordStir();
}

void StageLink::hitsChanging(DisplayObject& o)
{
    if (gCurrent) gCurrent->recordHitsChange(o);
}

}  // namespace rt
