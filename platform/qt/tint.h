#pragma once

#include <QImage>

#include "platform/core/color.h"

namespace rtqt {

// Recolours every pixel of `img` in `tint`, keeping its alpha.
void tintImage(QImage& img, rt::Rgb tint);

}  // namespace rtqt
