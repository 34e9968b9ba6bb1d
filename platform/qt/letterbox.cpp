/*
 * Fits the stage into a target at one scale and maps points both ways. Both mappings start from
 * stageRectIn, so painting and pointer input agree on the bars.
 */
#include "letterbox.h"

#include <algorithm>

#include "platform/core/stage.h"

namespace rtqt {

QRectF stageRectIn(const QRectF& target)
{
    // The smaller ratio makes the whole stage fit; a negative target size counts as zero.
    double s = std::max(0.0, std::min(target.width() / rt::Stage::kWidth, target.height() / rt::Stage::kHeight));
    double w = rt::Stage::kWidth * s, h = rt::Stage::kHeight * s;
    return {target.x() + (target.width() - w) / 2, target.y() + (target.height() - h) / 2, w, h};
}

QTransform stageToTarget(const QRectF& target)
{
    QRectF r = stageRectIn(target);
    double s = r.width() / rt::Stage::kWidth;
    return QTransform(s, 0, 0, s, r.x(), r.y());
}

QPointF targetToStage(const QRectF& target, QPointF p)
{
    QRectF r = stageRectIn(target);
    // Avoids dividing by a zero scale; (-1, -1) lies outside the stage.
    if (r.width() <= 0) return {-1, -1};
    double s = r.width() / rt::Stage::kWidth;
    return {(p.x() - r.x()) / s, (p.y() - r.y()) / s};
}

}  // namespace rtqt
