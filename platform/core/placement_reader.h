#pragma once

#include <string>

#include "artwork_folder.h"
#include "json_lines.h"
#include "reporter.h"
#include "symbol.h"

namespace rt::detail {

// One entry of a symbol's "placements", at `at` in its file; its frames must fit in `s`.
// Drawing and sound files are looked up in `folder`.
Placement readPlacement(Reporter& rep, const Json& j, const std::string& at, const Symbol& s,
                        ArtworkFolder& folder);

}  // namespace rt::detail
