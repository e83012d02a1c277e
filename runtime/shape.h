// Collision shapes: circles and convex polygons (a box is a polygon).
#pragma once

#include <vector>

namespace zr {

struct Vec2 {
    double x = 0, y = 0;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// A shape in local pixels, relative to the entity's position (the sprite's
// origin), before scale and rotation.
struct Shape {
    enum Kind { Circle, Polygon } kind = Polygon;
    double cx = 0, cy = 0, r = 0;  // circle
    std::vector<Vec2> points;      // polygon, convex, any winding

    static Shape box(double left, double top, double right, double bottom);
    static Shape circle(double cx, double cy, double r);
    static Shape polygon(std::vector<Vec2> pts);
};

// A shape placed in the room: scaled, rotated and moved.
struct WorldShape {
    bool empty = true;
    Shape::Kind kind = Shape::Polygon;
    double cx = 0, cy = 0, r = 0;
    std::vector<Vec2> points;

    Box bbox() const;
    bool contains(double px, double py) const;
    bool overlaps(const WorldShape& o) const;
};

// Place a local shape at (x, y) with scale and a counterclockwise angle.
WorldShape place_shape(const Shape& s, double x, double y, double xscale, double yscale,
                       double angle_deg);

// Distance between two boxes, 0 when they touch or overlap.
double box_gap(const Box& a, const Box& b);

}  // namespace zr
