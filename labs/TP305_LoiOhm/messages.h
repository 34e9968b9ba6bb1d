#pragma once

#include "kit/activite_tp.h"

namespace tp305 {

// Every text the Ohm's law lab's screens show, by member name.
kit::ActiviteTP::Messages messagesTP305();

}  // namespace tp305
