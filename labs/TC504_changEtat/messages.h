/*
 * Declares the function that builds the text table given to ActiviteTP.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tc504 {

kit::ActiviteTP::Messages messagesTC504();

}  // namespace tc504
