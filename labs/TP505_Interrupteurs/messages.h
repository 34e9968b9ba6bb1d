/*
 * Declares the function that returns the activity's texts by key.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tp505 {

kit::ActiviteTP::Messages messagesTP505();

}  // namespace tp505
