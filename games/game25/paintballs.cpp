// The paintballs and what they splash on; the cones they burst on.
#include <algorithm>

#include "games/game25/game25.h"
#include "kit/particle_types.h"

namespace game25 {

namespace {

void splash_burst(const Paintball& b, int n) {
    for (int i = 0; i < n; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(b);
        if (zr::Entity* s = zr::spawn<obj_particulasfondo>(p.x, p.y)) s->set_sprite(b.splash());
    }
}

template <class Ball>
void paintball_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = -8;  // over the figures
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kPaintballRadius);
    t.body = zr::BodyDef{.density = kPaintballDensity,
                         .fixed_rotation = true,
                         .bullet = true,
                         .sensor = true,
                         .shapes = {zr::Shape::circle(0, 0, kPaintballRadius)}};
    t.touch(&Ball::touch_red);
    t.touch(&Ball::touch_blue);
    t.touch(&Ball::touch_wall);
    t.touch(&Ball::touch_cone);
}

}  // namespace

void Paintball::on_create() {
    lanzado = 1;  // live from the muzzle on
}

// The splash and its sound always; the point only from a live ball, for the
// side of the figure that was not hit.
void Paintball::hit(int figure_side) {
    if (!alive()) return;
    kit::sfx(figure_side == 2 ? "snd_aguaj2j12" : "snd_aguaj1j12");
    splash_burst(*this, kSplashParticles);
    if (lanzado == 1) {
        kScores.point_for(figure_side == 1 ? 2 : 1);
        destroy();
    }
}

void Paintball::off_wall(const zr::Entity& wall) {
    if (!alive()) return;
    // A sensor hears of the wall a step late, a little way in: look back
    // along its path for the face (of the wall grown by the ball's radius) it
    // came in through, and mirror it back out through that face.
    const zr::Box b = wall.bbox();
    const double r = kPaintballRadius;
    const double l = b.left - r, rr = b.right + r, t = b.top - r, d = b.bottom + r;
    double ux = vx(), uy = vy();
    auto back = [](double p, double u, double lo, double hi) {  // frames since it crossed in
        if (u > 1e-9) return (p - lo) / u;
        if (u < -1e-9) return (hi - p) / -u;
        return 1e18;
    };
    const double tx = back(x, ux, l, rr), ty = back(y, uy, t, d);
    if (std::min(tx, ty) < 0) return;  // out again already
    const bool fired_inside = xstart > l && xstart < rr && ystart > t && ystart < d;
    if (fired_inside || ++rebotes > kRicochets) {
        burst();  // fired point-blank into it, or out of bounces
        return;
    }
    double nx = x, ny = y;
    if (tx < ty) {
        nx = ux > 0 ? 2 * l - x : 2 * rr - x;
        ux = -ux;
    } else {
        ny = uy > 0 ? 2 * t - y : 2 * d - y;
        uy = -uy;
    }
    set_position(nx, ny);
    set_velocity(ux, uy);
    kit::sfx("snd_bordespelota");
}

void Paintball::burst() {
    if (!alive()) return;
    splash_burst(*this, kWallSplashParticles);
    kit::sfx("snd_manchaj25");
    destroy();
}

ZR_DEFINE(obj_paintball1) {
    paintball_setup<obj_paintball1>(t, "spr_paintball1");
}
ZR_DEFINE(obj_paintball2) {
    paintball_setup<obj_paintball2>(t, "spr_paintball2");
}

void obj_cono::on_draw() {
    zr::draw_sprite_ext("spr_sombraconoj25", 0, x + 5, y + 6, 1, 1, 0, 0xFFFFFF, 1);
    draw_self();
}

ZR_DEFINE(obj_cono) {
    t.sprite = "spr_conoj25";
    t.depth = -2;
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kConeRadius);
    t.body = zr::BodyDef{.density = kConeDensity,
                         .friction = kWallFriction,
                         .restitution = 0.3,
                         .linear_damping = kConeLinearDamping,
                         .angular_damping = kConeAngularDamping,
                         .shapes = {zr::Shape::circle(0, 0, kConeRadius)}};
    t.collide_with<obj_solidoj25>();
}

}  // namespace game25
