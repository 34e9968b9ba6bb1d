#pragma once

#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace rtqt {

// The stage scaled uniformly into `target` and centred, the rest left to black bars.
QRectF stageRectIn(const QRectF& target);
// Stage coordinates to target coordinates.
QTransform stageToTarget(const QRectF& target);
// A point of the target (a window) in stage coordinates; points on the bars fall outside the stage.
QPointF targetToStage(const QRectF& target, QPointF p);

}  // namespace rtqt
