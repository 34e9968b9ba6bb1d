#include "program_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon programIcon()
{
    QSvgRenderer svg(QStringLiteral(":/icon.svg"));
    if (!svg.isValid()) return {};
    QPixmap picture(256, 256);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    svg.render(&painter);
    painter.end();
    return QIcon(picture);
}
