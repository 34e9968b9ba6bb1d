#pragma once

#include <cstddef>
#include <string>

#include "json_lines.h"

namespace rt::detail {

// A JSON text read into a document. Keys given twice keep their last value, as the
// parser's own reading does; `repeatedKey` true means a LineIndex must tell whether any was.
struct JsonDocument {
    Json value;
    bool repeatedKey = false;
    bool failed = false;
    std::size_t errorByte = 0;  // where the parser stopped, when it names a position
    std::string error;          // the parser's message
};

JsonDocument parseDocument(const std::string& text);

// Where a failed document stopped, and the parser's words without its prefix and position.
int errorLine(const JsonDocument& doc, const std::string& text);
std::string errorReason(const JsonDocument& doc);

}  // namespace rt::detail
