// The fliers: hovering and turning, thrusting, the motor and the charge
// clicks, and the burst of a hit.
#include <algorithm>
#include <cmath>

#include "games/game07/game07.h"
#include "kit/debris.h"

namespace game07 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j7", "spr_jugador2j7"};
constexpr kit::BySide<const char*> kFirstClick{"snd_paso1disp", "snd_paso1j2disp"};
constexpr kit::BySide<const char*> kSecondClick{"snd_paso2disp", "snd_paso2j2disp"};
constexpr kit::BySide<const char*> kDebris{kit::debris::kRed, kit::debris::kBlue};

// The pilot, the propeller cage and the wing seen from above, facing right.
// The front edge stays 8 px short of where a shell leaves.
constexpr double kBack = 32, kFront = 44, kHalfWidth = 52;

void define_flier(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = -20;
    t.mask = zr::Shape::box(-kBack, -kHalfWidth, kFront, kHalfWidth);
    const double area_m2 =
        ((kBack + kFront) / kPixelsPerMetre) * (2 * kHalfWidth / kPixelsPerMetre);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kFlierMass / area_m2,
                         .friction = 0,
                         .restitution = 0,
                         .sensor = true};
    t.touch(&Flier::touch_shell);
}

}  // namespace

ZR_DEFINE(obj_jugador1j7) {
    define_flier(t, 1);
}
ZR_DEFINE(obj_jugador2j7) {
    define_flier(t, 2);
}

void Flier::on_create() {
    avanzando = 0;
    rotacion = side() == 1 ? kTurnPerFrame : -kTurnPerFrame;
    velocidadmotor = kMotorSlow;
    puedesonarcarga1 = puedesonarcarga2 = 0;
    if (side() == 2) set_body_angle(180);
    set_timer(0, kMotorSlow);
}

void Flier::on_timer(int n) {
    if (n != 0) return;
    // Once the match is won (or the sound is off) the motor stays silent for
    // the rest of the room.
    if (kit::sound_on() && !kit::match_over()) {
        zr::play_sound("snd_paramotor");
        set_timer(0, velocidadmotor);
    }
}

void Flier::on_step() {
    // A paused world (the match is won) holds the fliers where they are.
    if (zr::physics_paused()) return;
    if (avanzando == 0) {
        turn_on_spot(*this, rotacion);
    } else {
        set_fixed_rotation(true);
        const double a = -body_angle();
        // The fliers meet the outer wall: driving into it slides along it, so a
        // flier can never end up lost off the field.
        const double nx = std::clamp(x + zr::lengthdir_x(kThrustStep, a), kFieldLeft + kFlierRadius,
                                     kFieldRight - kFlierRadius);
        const double ny = std::clamp(y + zr::lengthdir_y(kThrustStep, a), kFieldTop + kFlierRadius,
                                     kFieldBottom - kFlierRadius);
        set_position(nx, ny);
    }
    velocidadmotor = avanzando == 1 ? kMotorFast : kMotorSlow;

    if (kit::sound_on()) {
        const int sub = static_cast<int>(std::lround(frame));
        if (sub == 0) {
            puedesonarcarga1 = puedesonarcarga2 = 1;
        } else if (sub == 1 && puedesonarcarga1 == 1) {
            zr::play_sound(kFirstClick[side()]);
            puedesonarcarga1 = 0;
        } else if (sub == 2 && puedesonarcarga2 == 1) {
            zr::play_sound(kSecondClick[side()]);
            puedesonarcarga2 = 0;
        }
    }
}

void Flier::on_draw() {
    // The flier's shadow on the field below, then the flier.
    zr::draw_sprite_ext("spr_sombraj7", 0, x + 18, y + 26, 1, 1, angle, 0xFFFFFF, 1);
    draw_self();
}

void Flier::touch_shell(obj_proyectilj7&) {
    kit::debris_burst<obj_particulas>(kHitParticles, *this,
                                      {kDebris[side()], kit::debris::A, kit::debris::B});
    zr::effect_create(zr::EffectKind::Explosion, x, y, zr::EffectSize::Medium, kExplosionRed);
}

}  // namespace game07
