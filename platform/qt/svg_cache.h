#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <optional>
#include <string>

#include "platform/core/color.h"

namespace rtqt {

// A drawing file rendered at one pixel size (for a device of that pixel ratio), tinted or
// not, kept for the next frames. A null image when the file cannot be read as SVG (said
// once on standard error, with the file).
QImage svgImage(const std::string& file, QSize pixels, double pixelRatio, std::optional<rt::Rgb> tint);

// Renders a drawing file into `box` through the painter's transform (for pictures, which
// are kept already). False when the file cannot be read as SVG.
bool renderSvg(QPainter& p, const std::string& file, const QRectF& box);

}  // namespace rtqt
