/*
 * Declares the function whose messages the main clip's constructor hands to its base.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tc406 {

kit::ActiviteTP::Messages messagesTC406();

}  // namespace tc406
