#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "display_object.h"
#include "services.h"

namespace rt {

// What the modules on one stage made that outlives their code: the targets holding their
// handlers and the sounds they play, so that unloading a module sweeps them.
class ModuleTracker : public AttachmentTracker {
public:
    ModuleTracker(EventTarget& stage, Services& services) : stage_(stage), services_(services) {}
    ~ModuleTracker();
    ModuleTracker(const ModuleTracker&) = delete;
    ModuleTracker& operator=(const ModuleTracker&) = delete;

    int newModuleId() { return ++lastModule_; }

    void trackAttachment(EventTarget* t, std::weak_ptr<const void> life);
    void forget(EventTarget* t) override;
    std::size_t trackedCount() const { return tracked_.size(); }

    int playSound(const std::string& file, int loops, DisplayObject* owner);
    // Sounds whose clip left the stage stop.
    void stopSoundsOfGoneOwners();

    // Removes the module's handlers, the stage's own included.
    void dropHandlers(int module);
    void stopSounds(int module);

private:
    struct SoundRec {
        int id;
        int module;
        std::weak_ptr<DisplayObject> owner;
        bool owned = false;
    };

    EventTarget& stage_;
    Services& services_;
    std::unordered_map<EventTarget*, std::weak_ptr<const void>> tracked_;
    std::vector<SoundRec> sounds_;
    std::size_t soundsPruneAt_ = 16;
    int lastModule_ = 0;
};

}  // namespace rt
