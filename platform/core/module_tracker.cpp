/*
 * Records the event targets that hold handlers and the sounds being played, so that both can be
 * swept by module. A sound takes the module active when it starts. A target's trackedBy_ and its
 * entry in tracked_ are set and cleared together, so a target belongs to one tracker at a time.
 */
#include "module_tracker.h"

#include <algorithm>

#include "module_scope.h"

namespace rt {

ModuleTracker::~ModuleTracker()
{
    for (auto& [t, life] : tracked_) t->trackedBy_ = nullptr;
}

void ModuleTracker::trackAttachment(EventTarget* t, std::weak_ptr<const void> life)
{
    if (t == &stage_ || t->trackedBy_ == this) return;  // the stage's own handlers are always swept
    if (t->trackedBy_) t->trackedBy_->forget(t);
    t->trackedBy_ = this;
    tracked_[t] = std::move(life);
}

void ModuleTracker::forget(EventTarget* t)
{
    tracked_.erase(t);
    t->trackedBy_ = nullptr;
}

int ModuleTracker::playSound(const std::string& file, int loops, DisplayObject* owner)
{
    if (!services_.sound) return 0;
    int id = services_.sound->play(file, loops);
    // Finished sounds go once the list has doubled: a play costs the same however many came before.
    if (sounds_.size() >= soundsPruneAt_) {
        std::erase_if(sounds_, [this](const SoundRec& s) { return !services_.sound->isPlaying(s.id); });
        // With 40 sounds still playing, the next sweep waits until 80 are recorded.
        soundsPruneAt_ = std::max<std::size_t>(16, 2 * sounds_.size());
    }
    sounds_.push_back({id, ModuleScope::active(),
                       owner ? owner->weak_from_this() : std::weak_ptr<DisplayObject>{}, owner != nullptr});
    return id;
}

void ModuleTracker::stopSoundsOfGoneOwners()
{
    std::erase_if(sounds_, [this](const SoundRec& s) {
        auto o = s.owner.lock();
        // Both an ownerless sound and one whose owner is destroyed fail to lock; `owned` tells
        // them apart, and the first plays on.
        if (!s.owned || (o && o->onStage())) return false;
        if (services_.sound) services_.sound->stop(s.id);
        return true;
    });
}

void ModuleTracker::dropHandlers(int module)
{
    stage_.removeModuleHandlers(module);
    std::vector<std::pair<EventTarget*, std::shared_ptr<const void>>> live;
    // Targets are locked into a list first: forget() erases from tracked_, which a loop over the
    // map would not survive.
    for (auto& [t, life] : tracked_)
        if (auto l = life.lock()) live.emplace_back(t, std::move(l));
    for (auto& [t, keep] : live) {
        t->removeModuleHandlers(module);
        if (!t->hasModuleHandlers()) forget(t);
    }
}

void ModuleTracker::stopSounds(int module)
{
    for (auto& s : sounds_)
        if (s.module == module && services_.sound) services_.sound->stop(s.id);
    std::erase_if(sounds_, [module](const SoundRec& s) { return s.module == module; });
}

}  // namespace rt
