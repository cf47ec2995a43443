#pragma once
// The outlines of the canvas's shapes as convex polygons, shared by the CPU painter and the
// window's renderer. An outlined shape is its outline minus the same shape grown inward by the
// thickness; both polygons have the same number of points, point k facing point k.
// Internal to the platform layer.
#include <vector>

#include "platform/raster.h"

namespace plat {

using Contour = std::vector<Vec2>;

void contour_rectangle(double x1, double y1, double x2, double y2, Contour& out);
void contour_round_rectangle(double x1, double y1, double x2, double y2, double radius, Contour& out);
void contour_ellipse(double cx, double cy, double rx, double ry, Contour& out);
void contour_triangle(double x1, double y1, double x2, double y2, double x3, double y3, Contour& out);
void contour_line(double x1, double y1, double x2, double y2, double width, Contour& out);

// The inner edge of an outline of the given thickness; empty when the outline fills the shape.
void inner_rectangle(double x1, double y1, double x2, double y2, double t, Contour& out);
void inner_round_rectangle(double x1, double y1, double x2, double y2, double radius, double t, Contour& out);
void inner_ellipse(double cx, double cy, double rx, double ry, double t, Contour& out);
void inner_polygon(const Contour& outer, double t, Contour& out);  // a convex polygon moved inward

}  // namespace plat
