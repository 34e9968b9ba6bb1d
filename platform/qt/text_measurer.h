#pragma once

#include "platform/core/services.h"

namespace rtqt {

// Text measurement with the bundled font, exactly as the painter lays text out.
class QtTextMeasurer : public rt::TextMeasurer {
public:
    rt::TextMetrics measure(const rt::TextStyle& style, std::string_view text, double wrapWidth) override;
};

}  // namespace rtqt
