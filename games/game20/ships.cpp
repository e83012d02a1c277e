// The ships: spin and push, the exhaust, the bumps, the double shot, and the
// point for the other side when a ship leaves the arena.
#include <algorithm>

#include "games/game20/game20.h"
#include "kit/debris.h"

namespace game20 {

namespace {

void define_ship(zr::TypeInfo& t, int side) {
    game08::define_ship_look(t, side, kShipMass);
    t.body->linear_damping = kShipDamping;
    t.body->angular_damping = kShipAngularDamping;
    t.body->restitution = kShipRestitution;
    t.touch(&Ship::touch_rock);
    t.touch(&Ship::touch_double_shot);
}

}  // namespace

ZR_DEFINE(obj_jugador1j8_new) {
    define_ship(t, 1);
    t.touch(&obj_jugador1j8_new::touch_ship);
}

ZR_DEFINE(obj_jugador2j8_new) {
    define_ship(t, 2);
}

Ship* Ship::of_side(int side) {
    return side == 1 ? static_cast<Ship*>(zr::first<obj_jugador1j8_new>())
                     : static_cast<Ship*>(zr::first<obj_jugador2j8_new>());
}

zr::TypeInfo& Ship::bullet_type() const {
    return kBullets.type(side());
}

void Ship::on_create() {
    avanzando = 0;
    relojdisparando = 0;
    sonarsolido = 1;
    if (side() == 2) set_body_angle(180);
    set_timer(0, kFirstPairFrames);
}

void obj_jugador1j8_new::on_create() {
    Ship::on_create();
    puedosonar = 1;
}

void Ship::on_step() {
    // Under the result overlay the world is paused: the ships stay as they are.
    if (zr::physics_paused()) {
        if (relojdisparando > 0) relojdisparando -= 1;
        look();
        return;
    }
    if (avanzando == 1) {
        for (int i = 0; i < 2; ++i)
            kit::debris_at<obj_particulas_sinfisica>(
                x + zr::random_range(-kExhaustSpread, kExhaustSpread),
                y + zr::random_range(-kExhaustSpread, kExhaustSpread),
                {kit::debris::D, kit::debris::A});
    }
    if (avanzando == 0) {
        // Free to turn while spinning, so a bump can set it spinning faster.
        set_fixed_rotation(false);
        set_body_angle(body_angle() +
                       (side() == 1 ? game08::kTurnPerFrame : -game08::kTurnPerFrame));
    } else {
        set_fixed_rotation(true);
        const double a = -body_angle();
        force_at(x, y, zr::lengthdir_x(kThrustForce, a), zr::lengthdir_y(kThrustForce, a));
    }
    set_velocity(std::clamp(vx(), -game08::kMaxSpeed, game08::kMaxSpeed),
                 std::clamp(vy(), -game08::kMaxSpeed, game08::kMaxSpeed));
    if (relojdisparando > 0) relojdisparando -= 1;
    watch_bump();
    look();
}

// Each ship shows its flame and its power-up glow as in game 8 (both sides
// alike: red kept its resting picture throughout, a slip in a mirrored game).
void Ship::look() {
    if (kit::match_over()) {
        anim_speed = 0;
        frame = 0;
    } else if (relojdisparando > 0) {
        anim_speed = 0.8;
    } else {
        anim_speed = 0;
        frame = avanzando == 1 ? zr::irandom_range(3, 6) : 0;
    }
}

void Ship::on_timer(int n) {
    if (n == 0) {
        if (relojdisparando > 0 && !zr::physics_paused()) fire_pair();
        set_timer(0, game08::kPairFrames);
    } else if (n == 6) {
        sonarsolido = 1;
    }
}

void Ship::touch_rock(obj_solidoj20&) {
    if (sonarsolido != 1) return;
    kit::sfx("snd_impactonavesj8");
    sonarsolido = 0;
    set_timer(6, kRockSoundFrames);
}

void Ship::touch_double_shot(obj_ganardisparos_new& g) {
    relojdisparando = game08::kPowerFrames;
    g.destroy();
    kit::sfx(side() == 1 ? "snd_armado2j6" : "snd_armado1j6");
}

void obj_jugador1j8_new::watch_bump() {
    if (obj_jugador2j8_new* blue = zr::first<obj_jugador2j8_new>())
        if (zr::gap(*this, *blue) > kBumpRearmGap) puedosonar = 1;
}

void obj_jugador1j8_new::touch_ship(obj_jugador2j8_new&) {
    if (puedosonar == 1) {
        kit::sfx("snd_impactonavesj8");
        puedosonar = 0;
    }
}

// Out of the arena at any edge: a point for the other side and a fresh arena
// (both ships out in one frame give both points and one restart). The point
// that wins the match still restarts: the overlay opens in the fresh arena.
void Ship::on_outside_room() {
    if (kit::match_over()) return;
    kScores.point_for(kit::rival(side()));
    kit::sfx("snd_salioj4");
    zr::room_restart();
}

// ---- bullets ---------------------------------------------------------------------------

ZR_DEFINE(obj_proyectilj8_new) {
    game08::define_bullet_look(t, 1);
}

ZR_DEFINE(obj_proyectil2j8_new) {
    game08::define_bullet_look(t, 2);
}

void Bullet::on_create() {
    set_fixed_rotation(true);
    kit::sfx_unless_over("snd_laser_simplej8");
}

void Bullet::on_step() {
    const double px = phy_prev_x(), py = phy_prev_y();
    if (zr::point_distance(px, py, x, y) > 0.01) set_body_angle(-zr::point_direction(px, py, x, y));
}

}  // namespace game20
