/*
 * Places local shapes in the room and answers hit questions about them. place_shape sends points
 * through transform, and the WorldShape it returns then works alone in bbox, contains and
 * overlaps. A default WorldShape is empty and hits nothing. The polygon tests rely on convexity
 * but accept either winding, and shapes that just touch count as overlapping.
 */
#include "runtime/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr {

Shape Shape::box(double left, double top, double right, double bottom) {
    Shape s;
    s.kind = Polygon;
    s.points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return s;
}

Shape Shape::circle(double cx, double cy, double r) {
    Shape s;
    s.kind = Circle;
    s.cx = cx;
    s.cy = cy;
    s.r = r;
    return s;
}

Shape Shape::polygon(std::vector<Vec2> pts) {
    Shape s;
    s.kind = Polygon;
    s.points = std::move(pts);
    return s;
}

// Scales along the shape's own axes before rotating, so a stretch turns with the shape. At 90
// degrees c is 0 and s is 1, so (10, 0) lands at (x, y - 10), straight up on screen.
static Vec2 transform(Vec2 p, double x, double y, double xs, double ys, double c, double s) {
    const double px = p.x * xs, py = p.y * ys;
    // Counterclockwise on screen with y down: rotate by -angle in math terms.
    return {x + px * c + py * s, y - px * s + py * c};
}

WorldShape place_shape(const Shape& sh, double x, double y, double xscale, double yscale,
                       double angle_deg) {
    WorldShape w;
    w.empty = false;
    w.kind = sh.kind;
    const double a = angle_deg * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    if (sh.kind == Shape::Circle) {
        Vec2 ctr = transform({sh.cx, sh.cy}, x, y, xscale, yscale, c, s);
        w.cx = ctr.x;
        w.cy = ctr.y;
        // A circle stays a circle under uneven scale: the larger factor wins, and fabs stops a
        // mirroring scale from making the radius negative. Scale (-2, 1) turns radius 5 into 10.
        w.r = sh.r * std::max(std::fabs(xscale), std::fabs(yscale));
    } else {
        w.points.reserve(sh.points.size());
        for (const Vec2& p : sh.points)
            w.points.push_back(transform(p, x, y, xscale, yscale, c, s));
    }
    return w;
}

Box WorldShape::bbox() const {
    if (empty) return {};
    if (kind == Shape::Circle) return {cx - r, cy - r, cx + r, cy + r};
    // Starts inside out, so the first point replaces all four sides.
    Box b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
          std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Vec2& p : points) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

static bool poly_contains(const std::vector<Vec2>& pts, double px, double py) {
    if (pts.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % pts.size()];
        // The sign tells on which side of edge a-b the point lies; inside, the edges agree.
        // Comparing with the first nonzero sign, not a fixed one, keeps this working when a
        // negative scale reverses the winding. Zero means on the edge's line and decides nothing,
        // so border points count as inside.
        const double cr = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        if (cr == 0) continue;
        const int sg = cr > 0 ? 1 : -1;
        if (sign == 0)
            sign = sg;
        else if (sg != sign)
            return false;
    }
    return true;
}

bool WorldShape::contains(double px, double py) const {
    if (empty) return false;
    if (kind == Shape::Circle) {
        const double dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
    }
    return poly_contains(points, px, py);
}

static void project(const std::vector<Vec2>& pts, double ax, double ay, double& lo, double& hi) {
    lo = std::numeric_limits<double>::max();
    hi = std::numeric_limits<double>::lowest();
    for (const Vec2& p : pts) {
        const double d = p.x * ax + p.y * ay;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

static bool separated_on_edges(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2& p = a[i];
        const Vec2& q = a[(i + 1) % a.size()];
        // The edge's normal, left unnormalized: both projections stretch by the same factor, so
        // comparing them still holds.
        const double ax = -(q.y - p.y), ay = q.x - p.x;
        double alo, ahi, blo, bhi;
        project(a, ax, ay, alo, ahi);
        project(b, ax, ay, blo, bhi);
        if (ahi < blo || bhi < alo) return true;
    }
    return false;
}

static double seg_dist2(const Vec2& a, const Vec2& b, double px, double py) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Position of the nearest point along the segment; a zero-length edge uses a itself. For
    // (0,0)-(10,0) and point (12,3), t is 1.2, clamped to 1, giving 4 + 9 = 13.
    double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
    return ex * ex + ey * ey;
}

static bool circle_poly(const WorldShape& c, const WorldShape& p) {
    // A small circle deep inside a large polygon is far from every edge, so the edge distances
    // alone would miss it.
    if (poly_contains(p.points, c.cx, c.cy)) return true;
    for (size_t i = 0; i < p.points.size(); ++i)
        if (seg_dist2(p.points[i], p.points[(i + 1) % p.points.size()], c.cx, c.cy) <= c.r * c.r)
            return true;
    return false;
}

bool WorldShape::overlaps(const WorldShape& o) const {
    if (empty || o.empty) return false;
    if (kind == Shape::Circle && o.kind == Shape::Circle) {
        const double dx = cx - o.cx, dy = cy - o.cy, rr = r + o.r;
        return dx * dx + dy * dy <= rr * rr;
    }
    if (kind == Shape::Circle) return circle_poly(*this, o);
    if (o.kind == Shape::Circle) return circle_poly(o, *this);
    if (points.size() < 2 || o.points.size() < 2) return false;
    // Both calls are needed, as the separating axis may be a normal of either polygon.
    return !separated_on_edges(points, o.points) && !separated_on_edges(o.points, points);
}

double box_gap(const Box& a, const Box& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    // At most one difference per axis is positive for well-formed boxes. Gaps of 3 across and 4
    // down give 5.
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace zr
