#pragma once

#include <QIcon>

// The program's icon for its window, the same picture as the desktop menu's; drawn by the
// SVG module we link, so that no icon plugin is needed.
QIcon programIcon();
