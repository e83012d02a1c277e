// The cars: stopping and turning on the spot, driving, the checkpoints, the
// laps, the wall knock, and the testing key N.
#include <cmath>

#include "games/game19/game19.h"

namespace game19 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j7_new", "spr_jugador2j7_new"};
constexpr kit::BySide<const char*> kLapSound{"snd_recarga1j2", "snd_recarga2j2"};

void define_car(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = -20;
    t.mask = zr::Shape::box(-kCarHalfLength, -kCarHalfWidth, kCarHalfLength, kCarHalfWidth);
    const double area_m2 =
        (2 * kCarHalfLength / kPixelsPerMetre) * (2 * kCarHalfWidth / kPixelsPerMetre);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kCarMass / area_m2,
                         .friction = kCarFriction,
                         .restitution = kCarRestitution,
                         .linear_damping = kCarDamping,
                         .angular_damping = kCarDamping};
    t.touch(&Car::touch_finish);
    t.touch(&Car::touch_wall);
}

}  // namespace

ZR_DEFINE(obj_jugador1j7_new) {
    define_car(t, 1);
}
ZR_DEFINE(obj_jugador2j7_new) {
    define_car(t, 2);
}

Car* Car::of_side(int side) {
    return side == 1 ? static_cast<Car*>(zr::first<obj_jugador1j7_new>())
                     : static_cast<Car*>(zr::first<obj_jugador2j7_new>());
}

void Car::on_create() {
    avanzando = 0;
    rotacion = kTurnPerFrame;
    comenzo = 0;
    puedosonar = 1;
    listoderecha = listoarriba = listoizquierda = 0;
}

void Car::on_step() {
    // A paused world (the match is won) holds the cars where they are.
    if (!zr::physics_paused()) {
        if (avanzando == 0) {
            // Before the first hold the car waits as laid out.
            if (comenzo == 1) game07::turn_on_spot(*this, rotacion);
        } else {
            set_fixed_rotation(true);
            const double a = -body_angle();
            force_at(x, y, zr::lengthdir_x(kDriveForce, a), zr::lengthdir_y(kDriveForce, a));
        }
    }
    if (x > kRightPartX) listoderecha = 1;
    if (y < kTopPartY) listoarriba = 1;
    if (x < kLeftPartX) listoizquierda = 1;
    if (side() == 1 && kit::match_over()) stop_motors();
}

void Car::on_timer(int n) {
    if (n == 2) puedosonar = 1;
}

void Car::on_draw() {
    // The car's shadow on the asphalt, then the car.
    zr::draw_sprite_ext("spr_sombraj19", 0, x + 6, y + 8, 1, 1, angle, 0xFFFFFF, 1);
    draw_self();
}

void Car::on_key_pressed(int key) {
    // A testing key: N starts the race again (only with --test-keys, and never
    // once the match is decided, when a restart would count the win twice).
    if (side() != 1 || key != 'N' || !zr::test_keys_enabled()) return;
    if (kit::match_over() || kScores.decided()) return;
    zr::room_restart();
}

void Car::touch_finish(obj_meta19&) {
    if (!has_all_checkpoints() || kit::match_over()) return;
    kScores.point_for(side());
    kit::sfx(kLapSound[side()]);
    listoderecha = listoarriba = listoizquierda = 0;
}

void Car::touch_wall(obj_solidoj7&) {
    if (!kit::sound_on() || puedosonar != 1) return;
    zr::play_sound("snd_caepelota");
    puedosonar = 0;
    set_timer(2, kWallSoundGap);
}

}  // namespace game19
