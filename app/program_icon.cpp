#include "program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon programIcon()
{
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    if (!svg.isValid()) return {};
    // The sizes window managers and task bars ask for; all of them together stay within one
    // request of the X protocol without its big-request extension, where one 256 px picture does not.
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}
