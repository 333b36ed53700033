#pragma once

#include <QPainterPath>

namespace artwork {

// The area a pen of `width` covers along `path`, with round ends and joins.
QPainterPath Stroke(const QPainterPath& path, double width);

// A rectangle with corners rounded by `radius`.
QPainterPath RoundedRect(double x, double y, double width, double height, double radius);

// A circle around (cx, cy).
QPainterPath Circle(double cx, double cy, double radius);

}  // namespace artwork
