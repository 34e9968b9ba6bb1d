#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace rtqt {

// A drawing file rendered at one pixel size, kept for the next frames. A null image when
// the file cannot be read as SVG (said once on standard error, with the file).
QImage svgImage(const std::string& file, QSize pixels);

}  // namespace rtqt
