#pragma once

#include <filesystem>
#include <memory>

#include "artwork_folder.h"
#include "drawing.h"
#include "json_object.h"
#include "reporter.h"

namespace rt::detail {

// The shapes of the "draw" array that `o` holds; svg files are looked up in `folder`.
std::shared_ptr<const Drawing> readDrawing(Reporter& rep, JsonObject& o, ArtworkFolder& folder);

}  // namespace rt::detail
