#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <string>

#include "platform/core/stage.h"

namespace rtqt {

// Paints the stage scaled uniformly into `target`, with black bars around it.
// Drop-down lists that are open are drawn over everything else.
// With a non-empty `dirty` region (in the painter's coordinates), only that part is painted.
void paintStage(QPainter& p, rt::Stage& stage, const QRectF& target, const QRegion& dirty = {});

// Where the stage's damage lies in `target`, with a margin for anti-aliasing and for pictures
// placed on whole pixels; all of the stage's part of `target` when the damage is whole.
QRegion damageRegion(const rt::Stage::Damage& damage, const QRectF& target);

// The stage painted into an image of that size.
QImage renderImage(rt::Stage& stage, int width = 800, int height = 600);

// The same, written as a PNG file; false when the size is empty or the file cannot be written.
bool renderPng(rt::Stage& stage, const std::string& file, int width = 800, int height = 600);

}  // namespace rtqt
