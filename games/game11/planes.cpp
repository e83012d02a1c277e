// The planes: thrust while held, the nose following the climb, the engine
// sound, the bullets of an armed plane, crashes, hits, bumps and the wrap
// at the sides.
#include <cmath>

#include "games/game11/game11.h"
#include "kit/debris.h"

namespace game11 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_avion1j11", "spr_avion2j11"};

// A small propeller plane seen from the side, nose to the right (red) or to
// the left (blue): the fuselage, 100 x 32 px.
zr::Shape hull(int side) {
    const double s = side == 1 ? 1 : -1;
    return zr::Shape::polygon(
        {{s * 50, -6}, {s * 44, 12}, {s * -10, 16}, {s * -48, 4}, {s * -50, -16}, {s * 20, -16}});
}

double area_m2(const zr::Shape& s) {
    double a = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const zr::Vec2& p = s.points[i];
        const zr::Vec2& q = s.points[(i + 1) % s.points.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2 / (kPixelsPerMetre * kPixelsPerMetre);
}

void define_plane(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = kPropellerBase;
    t.depth = -10;
    t.solid = true;  // no box appears on a plane
    const zr::Shape h = hull(side);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kPlaneMass / area_m2(h),
                         .friction = kPlaneFriction,
                         .restitution = kPlaneRestitution,
                         .linear_damping = kPlaneDamping,
                         .fixed_rotation = true,
                         .shapes = {h}};
    t.touch(&Plane::touch_ground);
    t.touch(&Plane::touch_roof);
    t.touch(&Plane::touch_ammo);
}

// A random point inside the entity's picture as drawn (scaled, not turned).
zr::Vec2 point_in_picture(const zr::Entity& e) {
    const zr::SpriteInfo* s = zr::Sprites::get().find(e.sprite());
    if (!s) return zr::random_point_in_box(e);
    const double l = e.x - s->xorigin * std::abs(e.xscale);
    const double t = e.y - s->yorigin * std::abs(e.yscale);
    const double px = zr::random_range(l, l + s->width * std::abs(e.xscale));
    const double py = zr::random_range(t, t + s->height * std::abs(e.yscale));
    return {px, py};
}

}  // namespace

ZR_DEFINE(obj_avion1j11) {
    define_plane(t, 1);
    t.touch(&obj_avion1j11::touch_bullet);
    t.touch(&obj_avion1j11::touch_plane);
}

ZR_DEFINE(obj_avion2j11) {
    define_plane(t, 2);
    t.touch(&obj_avion2j11::touch_bullet);
}

Plane* Plane::of_side(int side) {
    return side == 1 ? static_cast<Plane*>(zr::first<obj_avion1j11>())
                     : static_cast<Plane*>(zr::first<obj_avion2j11>());
}

void Plane::on_create() {
    avanzando = 0;
    disparando = 0;
    velocidadmotor = kEngineSlow;
    puedosonartecho = 1;
    anim_speed = kPropellerBase;
    set_fixed_rotation(true);
    set_velocity(side() == 1 ? kLaunchSpeed : -kLaunchSpeed, 0);
    set_timer(0, kShotEvery);
    set_timer(2, kEarlyDisarm);
    set_timer(3, kEngineSlow);
}

// ---- one frame ---------------------------------------------------------------------------

void Plane::thrust(double direction) {
    impulse(x, y, zr::lengthdir_x(kThrust, direction), zr::lengthdir_y(kThrust, direction));
}

void Plane::spin_propeller() {
    anim_speed = kPropellerBase + body_speed() * kPropellerPerSpeed;
}

void Plane::set_engine_gap(int idle) {
    velocidadmotor = avanzando == 1 ? kEngineFast : idle;
}

void Plane::puff(double direction) {
    zr::spawn<obj_rastroavion>(x + zr::lengthdir_x(kExhaustBehind, direction),
                               y + zr::lengthdir_y(kExhaustBehind, direction));
}

void Plane::on_step() {
    const bool red = side() == 1;
    if (avanzando == 1) thrust(-body_angle() + (red ? kThrustAboveNose : 180 - kThrustAboveNose));
    // The nose dips while the plane sinks and rises while it climbs.
    set_body_angle((red ? kNosePerSink : -kNosePerSink) * vy());
    spin_propeller();
    set_engine_gap(kEngineSlow);
    if (avanzando == 1) puff(-body_angle() + (red ? 190 : -10));
}

// ---- timers ------------------------------------------------------------------------------

void Plane::on_timer(int n) {
    switch (n) {
        case 0:
            // An armed plane fires along its nose; under the result overlay the
            // frozen arena gets no more bullets.
            if (disparando == 1 && !kit::match_over()) {
                if (zr::Entity* b = zr::spawn(kBullets.type(side()), x, y)) {
                    const double d = nose();
                    b->impulse(b->x, b->y, zr::lengthdir_x(kBulletImpulse, d),
                               zr::lengthdir_y(kBulletImpulse, d));
                }
            }
            set_timer(0, kShotEvery);
            break;
        case 1:
        case 2:
            disparando = 0;
            break;
        case 3:
            // Once silent, the engine stays silent for the rest of the round.
            if (kit::sound_on() && !kit::match_over()) {
                zr::play_sound("snd_heliceavionj11", false, engine_gain());
                set_timer(3, velocidadmotor);
            }
            break;
        default:
            on_rest_timer(n);
            break;
    }
}

void Plane::on_rest_timer(int n) {
    if (n == 4) puedosonartecho = 1;
}

void obj_avion1j11::on_rest_timer(int n) {
    Plane::on_rest_timer(n);
    if (n == 5) puedosonarimpacto = 1;
}

// ---- contacts ----------------------------------------------------------------------------

void Plane::shot_down() {
    if (!alive()) return;  // the ground and a bullet in the same frame
    kit::sfx("snd_estrelladoj11");
    scores().point_for(side() == 1 ? 2 : 1);
    destroy();
}

void Plane::arm() {
    disparando = 1;
    set_timer(1, kArmedFrames);
}

void Plane::touch_ammo(obj_munij11& box) {
    if (!box.alive()) return;
    kit::sfx("snd_agarrardisparosj11");
    arm();
    box.destroy();
}

void Plane::touch_roof(obj_techo_j11&) {
    if (kit::sound_on() && y < kRoofSoundBelowY && puedosonartecho == 1) {
        zr::play_sound("snd_caepelota");
        puedosonartecho = 0;
        set_timer(4, kRoofSoundRest);
    }
}

void obj_avion1j11::bump() {
    if (kit::sound_on() && puedosonarimpacto == 1) {
        zr::play_sound("snd_impactonavesj8");
        puedosonarimpacto = 0;
        set_timer(5, kBumpSoundRest);
    }
}

// ---- the sides wrap ------------------------------------------------------------------------

// The same plane comes in at the other side with its motion as it was.
void Plane::on_outside_room() {
    if (x < 0)
        set_position(x + kArenaWidth, y);
    else if (x > kArenaWidth)
        set_position(x - kArenaWidth, y);
}

// The explosion: pieces of the plane, of metal and of flame, from all over
// it; none when the plane was lost off the screen.
void Plane::on_destroy() {
    if (x <= 0 || x >= kArenaWidth) return;
    const char* own = side() == 1 ? "spr_pedazo1j11" : "spr_pedazo2j11";
    for (int i = 0; i < kExplosionPieces; ++i) {
        const zr::Vec2 p = point_in_picture(*this);
        kit::debris_at<obj_particulas>(p.x, p.y, {own, "spr_chispaj11", "spr_metalj11", own});
    }
}

}  // namespace game11
