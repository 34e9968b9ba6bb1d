#pragma once

#include <source_location>
#include <string_view>

#include "platform/core/clip.h"

namespace kit {

// The clip `chemin` below `parent`, stopped on frame `image` and shown or hidden.
rt::Ref<rt::Clip> arreterSurImage(const rt::DisplayObject& parent, std::string_view chemin, int image, bool visible,
                                  std::source_location where = std::source_location::current());

}  // namespace kit
