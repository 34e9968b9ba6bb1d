#pragma once

#include "kit/activite_tp.h"

namespace tp410 {

// Every text the sound and distance lab's screens show, by member name.
kit::ActiviteTP::Messages messagesTP410();

}  // namespace tp410
