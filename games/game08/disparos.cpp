// Bullets, the two pick-ups and the spawner that places them.
#include <cmath>

#include "games/game08/game08.h"
#include "kit/shared.h"

namespace game08 {

// ---- bullets -------------------------------------------------------------------------

namespace {

// Holds what both colours share, the floor contact included. The contact with the rival ship is
// added in each type's own definition, so a bullet has no handler for its own side's ship.
void definir_bala(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.depth = -10;
    t.mask = zr::Shape::circle(0, 0, kRadioBala);
    // The body takes a density, so the wanted mass is divided by the circle's area in square
    // metres. For example, 5 px at 50 px per metre is 0.1 m, an area of about 0.0314.
    const double r_m = kRadioBala / kPixelsPorMetro;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kMasaBala / (M_PI * r_m * r_m),
                         .friction = 0,
                         .restitution = 0,
                         .fixed_rotation = true,
                         .bullet = true};
    t.touch(&BalaJ8::tocar_piso);
}

}  // namespace

ZR_DEFINE(obj_proyectilj8) {
    definir_bala(t, "spr_proyectilj8");
    t.touch(&obj_proyectilj8::tocar_azul);
}

ZR_DEFINE(obj_proyectil2j8) {
    definir_bala(t, "spr_proyectil2j8");
    t.touch(&obj_proyectil2j8::tocar_rojo);
}

void BalaJ8::on_create() {
    set_fixed_rotation(true);
    if (!kit::win_shown()) kit::sfx("snd_laser_simplej8");
}

void BalaJ8::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    // Points the sprite along the last movement. A bullet that has hardly moved has no usable
    // direction, so it keeps its angle. The sign flips because body angles run opposite to
    // point_direction.
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
}

// One bullet scores at most once: acerto stays set, so a second contact before the bullet is gone
// adds no point and plays no sound.
void BalaJ8::acertar(const char* puntaje) {
    if (acerto) return;
    acerto = true;
    zr::global(puntaje) += 1;
    kit::sfx("snd_enelblancoj8");
}

// ---- pick-ups --------------------------------------------------------------------------

ZR_DEFINE(obj_ganardisparos) {
    t.sprite = "spr_ganardisparos";
    t.anim_speed = 0.15;
    t.depth = -5;
    t.solid = true;
    t.mask = zr::Shape::circle(0, 0, 22);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
}

ZR_DEFINE(obj_disparocircular) {
    t.sprite = "spr_disparocircular";
    t.anim_speed = 0;
    t.depth = -5;
    t.solid = true;
    t.mask = zr::Shape::circle(0, 0, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .sensor = true};
    t.touch(&obj_disparocircular::tocar_rojo);
    t.touch(&obj_disparocircular::tocar_azul);
}

// Sixteen bullets of the taker's colour all around the pick-up, pushed out
// from its centre. The ring fires once; the pick-up ends 4 frames later.
template <class Bala>
void obj_disparocircular::disparar() {
    if (creedisparos != 0) return;
    for (double d : kDireccionesAnillo) {
        const double bx = x + zr::lengthdir_x(kRadioAnillo, d);
        const double by = y + zr::lengthdir_y(kRadioAnillo, d);
        // The push is applied at the pick-up's centre, but its line runs through the bullet's own
        // centre, so it drives the bullet straight outwards.
        if (Bala* b = zr::spawn<Bala>(bx, by))
            b->impulse(x, y, zr::lengthdir_x(kImpulsoBala, d), zr::lengthdir_y(kImpulsoBala, d));
    }
    kit::sfx("snd_super_laserj8");
    set_timer(0, kFinAnillo);
    // The pick-up outlives its ring by a few frames, and ships can still touch it then. This flag
    // makes those touches return early, so the first ship to touch takes the whole ring.
    creedisparos = 1;
}

void obj_disparocircular::tocar_rojo(obj_jugador1j8&) {
    disparar<obj_proyectilj8>();
}
void obj_disparocircular::tocar_azul(obj_jugador2j8&) {
    disparar<obj_proyectil2j8>();
}

void obj_disparocircular::on_timer(int n) {
    if (n == 0) destroy();
}

// ---- spawner ----------------------------------------------------------------------------

ZR_DEFINE(obj_sensorj8) {
    t.visible = false;
    // place_free tries this box at the candidate point, so its size sets the clearance. A double
    // shot of radius 22 level with the point blocks it when nearer than 40 + 22 = 62 px.
    t.mask = zr::Shape::box(-40, -40, 40, 40);
}

void obj_sensorj8::on_step() {
    if (zr::physics_paused()) return;  // nothing new once the match is won
    const double sx = zr::random_range(kZonaX0, kZonaX1);
    const double sy = zr::random_range(kZonaY0, kZonaY1);
    const bool libre = zr::place_free(*this, sx, sy);
    // Both kinds of pick-up share this frame's point. If it is taken, nothing is retried until the
    // next step draws another.
    if (zr::count<obj_ganardisparos>() < kMaxDobles && libre) zr::spawn<obj_ganardisparos>(sx, sy);
    // One chance in 50 (a real in 0..50 rounded to the nearest whole number is 1).
    if (std::lround(zr::random_range(0, 50)) == 1 && !zr::exists<obj_disparocircular>() &&
        zr::place_free(*this, sx, sy))
        zr::spawn<obj_disparocircular>(sx, sy);
}

}  // namespace game08
