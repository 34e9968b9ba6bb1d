#pragma once

#include "kit/activite_tp.h"

namespace tc509 {

// Every text the solubility lab's screens show, by member name.
kit::ActiviteTP::Messages messagesTC509();

}  // namespace tc509
