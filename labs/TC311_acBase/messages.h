#pragma once

#include "kit/activite_tp.h"

namespace tc311 {

// Every text the acid and base lab's screens show, by member name.
kit::ActiviteTP::Messages messagesTC311();

}  // namespace tc311
