/*
 * Builds filled Qt paths for the artwork, each set to winding fill, so subpaths added to it later
 * are filled by the nonzero rule rather than the even-odd one.
 */
#include "tools/Shapes.h"

#include <QPainterPathStroker>

namespace artwork {

QPainterPath Stroke(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath area = stroker.createStroke(path);
    // A stroke's outline can cross itself at bends and joins.
    area.setFillRule(Qt::WindingFill);
    return area;
}

QPainterPath RoundedRect(double x, double y, double width, double height, double radius) {
    QPainterPath path;
    // The same radius is used for both axes of each corner.
    path.addRoundedRect(x, y, width, height, radius, radius);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath Circle(double cx, double cy, double radius) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), radius, radius);
    path.setFillRule(Qt::WindingFill);
    return path;
}

}  // namespace artwork
