/*
 * Declares the function that supplies the lab's texts by key.
 */
#pragma once

#include "kit/activite_tp.h"

namespace tc404 {

kit::ActiviteTP::Messages messagesTC404();

}  // namespace tc404
