/*
 * Declares the function that builds the table of displayed texts.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tp310 {

kit::ActiviteTP::Messages messagesTP310();

}  // namespace tp310
