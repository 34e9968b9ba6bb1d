/*
 * Joins the clock, the input and the module tracker of one stage. Pointer and key calls stir the
 * clock, pass the event to the input and then settle, which also stops sounds whose owner has
 * left. A stage makes itself current and puts the previous one back when destroyed, so nested
 * stages must end in reverse order.
 */
#include "stage.h"

namespace rt {

Stage::Stage(Services services) : services_(services), previous_(current())
{
    setCurrent(this);
    setName("stage");
}

Stage::~Stage()
{
    removeAllHandlers();
    while (numChildren() > 0) removeChild(children().back().get());
    // Comes last, so this stage is still the current one while its children are removed.
    setCurrent(previous_);
}

void Stage::tick()
{
    // Lets the clock's callback tell whether anything changed since this tick began.
    const std::uint64_t before = revision();
    clock_.tick(input_.pointer(), [&](bool settleNow) {
        if (settleNow) settle();
        return revision() != before;
    });
}

std::uint64_t Stage::nextUsefulTick() const
{
    // The ticks while a timer runs do not test the hover, so a stale one waits as they would.
    if (input_.dragged() || (!input_.restful() && !clock_.timerRunning())) return tickCount() + 1;
    return clock_.nextUsefulTick();
}

void Stage::advanceMs(double ms)
{
    // Written this way round so that NaN is turned away too.
    if (!(ms > 0)) return;
    // Rounds to whole microseconds: 2.0006 ms becomes 2001.
    std::int64_t target = nowUs() + std::int64_t(ms * 1000 + 0.5);
    while (tickTimeUs(tickCount() + 1) <= target) tick();
    clock_.reach(target);
}

void Stage::pointerMove(Point p)
{
    clock_.stir();
    input_.move(p);
    settle();
}

void Stage::pointerLeave()
{
    clock_.stir();
    input_.leave();
    settle();
}

void Stage::pointerDown(Point p)
{
    clock_.stir();
    // A press at a new place is first handled as a move there, with its own settling.
    if (input_.movesTo(p)) pointerMove(p);
    input_.press(p);
    settle();
}

void Stage::pointerUp(Point p)
{
    clock_.stir();
    if (input_.movesTo(p)) pointerMove(p);
    input_.release(p);
    settle();
}

void Stage::typeText(std::string_view utf8)
{
    clock_.stir();
    if (input_.typeText(utf8)) settle();
}

void Stage::keyPress(Key k)
{
    clock_.stir();
    input_.keyPress(k);
    settle();
}

void Stage::settle()
{
    input_.settle();
    modules_.stopSoundsOfGoneOwners();
    input_.closeListOffStage();
}

void Stage::unloadModule(int module)
{
    // 0 is the runtime's own code, which is never unloaded.
    if (module == 0) return;
    input_.dropModule(module);
    modules_.dropHandlers(module);
    clock_.stopTimers(module);
    modules_.stopSounds(module);
    touch();
}

}  // namespace rt
