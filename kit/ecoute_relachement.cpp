#include "ecoute_relachement.h"

namespace kit {

void EcouteRelachement::detacher()
{
    // The stage may already be gone when the widget is destroyed after it.
    if (stage_ && rt::Stage::current() == stage_) stage_->off(rt::Ev::Release, key_);
    stage_ = nullptr;
}

}  // namespace kit
