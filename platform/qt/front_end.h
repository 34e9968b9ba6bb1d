#pragma once

// The Qt front end of the runtime: window, painting, input, text, sound and system services.
// A QApplication must exist before any of it is used.

#include "fonts.h"
#include "letterbox.h"
#include "sound_player.h"
#include "stage_painter.h"
#include "stage_window.h"
#include "system_services.h"
#include "text_measurer.h"
