#pragma once

#include "kit/activite_tp.h"

namespace tp403 {

// Every text the voltage lab's screens show, by member name.
kit::ActiviteTP::Messages messagesTP403();

}  // namespace tp403
