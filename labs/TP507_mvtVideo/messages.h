/*
 * Declares the function that builds the lab's table of texts.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tp507 {

kit::ActiviteTP::Messages messagesTP507();

}  // namespace tp507
