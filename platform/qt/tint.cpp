/*
 * Fills the image through SourceIn, which scales the fill by the alpha already there.
 */
#include "tint.h"

#include <QPainter>

namespace rtqt {

void tintImage(QImage& img, rt::Rgb tint)
{
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRect(QPoint(0, 0), img.size()), QColor(tint.r, tint.g, tint.b));
}

}  // namespace rtqt
