#pragma once

#include "kit/activite_tp.h"

namespace tc310 {

// Every instruction, explanation and prompt of the lab, set by its index screen.
kit::ActiviteTP::Messages messagesTC310();

}  // namespace tc310
