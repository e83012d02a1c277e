// The ships: spin and thrust, the double shot, the exhaust, the bumps and the
// wrap-around.
#include <algorithm>
#include <cmath>

#include "games/game08/game08.h"
#include "kit/debris.h"

namespace game08 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j8", "spr_jugador2j8"};
constexpr kit::BySide<const char*> kDebris{kit::debris::kRed, kit::debris::kBlue};

// A dart seen from above, nose to the right: 67 px long, 52 px across.
const zr::Shape& hull() {
    static const zr::Shape s = zr::Shape::polygon(
        {{36, 0}, {7, -19}, {-26, -26}, {-31, -10}, {-31, 10}, {-26, 26}, {7, 19}});
    return s;
}

// Shoelace formula: sums the cross products of neighbouring corners, with the modulo closing the
// outline from last to first. The absolute value makes the winding order irrelevant. The hull sums
// to -4432, so 2216 square px, and dividing by 50 * 50 gives about 0.886 square metres.
double area_m2(const zr::Shape& s) {
    double a = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const zr::Vec2& p = s.points[i];
        const zr::Vec2& q = s.points[(i + 1) % s.points.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2 / (kPixelsPerMetre * kPixelsPerMetre);
}

}  // namespace

void define_ship_look(zr::TypeInfo& t, int side, double mass_kg) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = -20;
    t.solid = true;  // pick-ups are not spawned on a ship
    // The mask is the hull's bounding box, while the physics body below uses the hull itself. Its
    // density is mass over area, so reshaping the hull keeps the weight: 83 kg over 0.886 gives
    // about 94.
    t.mask = zr::Shape::box(-31, -26, 36, 26);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = mass_kg / area_m2(hull()),
                         .friction = kShipFriction,
                         .restitution = kShipRestitution,
                         .linear_damping = kShipDamping,
                         .shapes = {hull()}};
}

namespace {

void define_ship(zr::TypeInfo& t, int side) {
    define_ship_look(t, side, kShipMass);
    t.touch(&Ship::touch_double_shot);
    t.touch(&Ship::touch_floor);
}

}  // namespace

ZR_DEFINE(obj_jugador1j8) {
    define_ship(t, 1);
    // Only red registers the ship-to-ship contact, so one bump does not sound once for each ship.
    t.touch(&obj_jugador1j8::touch_ship);
    t.touch(&obj_jugador1j8::touch_bullet);
}

ZR_DEFINE(obj_jugador2j8) {
    define_ship(t, 2);
    t.touch(&obj_jugador2j8::touch_bullet);
}

void Ship::on_create() {
    avanzando = 0;
    relojdisparando = 0;
    cree = 0;
    if (side() == 2) set_body_angle(180);
    set_timer(5, kExhaustFrames);
    set_timer(0, kPairFrames);
}

void Ship::on_step() {
    // A paused world (the match is won) holds the ships as they are; only the
    // power-up runs out.
    if (zr::physics_paused()) {
        if (relojdisparando > 0) relojdisparando -= 1;
        anim_speed = 0;
        frame = 0;
        return;
    }
    if (avanzando == 0) {
        // Body angles run opposite to the lengthdir angles, so adding 4 turns red clockwise on
        // screen and blue the other way. A full turn takes 360 / 4 = 90 frames.
        set_body_angle(body_angle() + (side() == 1 ? kTurnPerFrame : -kTurnPerFrame));
    } else {
        // Keeps a collision from twisting the ship off its heading while it thrusts.
        set_fixed_rotation(true);
        const double a = -body_angle();
        impulse(x, y, zr::lengthdir_x(kThrustImpulse, a), zr::lengthdir_y(kThrustImpulse, a));
    }
    // Runs after the thrust so that this frame's push is limited too. Each axis is clamped by
    // itself, so a diagonal flight can reach about 14 px per frame.
    set_velocity(std::clamp(vx(), -kMaxSpeed, kMaxSpeed), std::clamp(vy(), -kMaxSpeed, kMaxSpeed));
    if (relojdisparando > 0) relojdisparando -= 1;
    watch_bump();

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

zr::TypeInfo& Ship::bullet_type() const {
    return kBullets.type(side());
}

// Both bullets start level with the ship, 23 px to either side, and are pushed along its heading,
// not outwards. They fly parallel, 46 px apart.
void Ship::fire_pair() {
    const double a = -body_angle();
    for (double beside : {a + 90, a - 90}) {
        const double bx = x + zr::lengthdir_x(kBulletSideOffset, beside);
        const double by = y + zr::lengthdir_y(kBulletSideOffset, beside);
        if (zr::Entity* b = zr::spawn(bullet_type(), bx, by))
            b->impulse(bx, by, zr::lengthdir_x(kBulletImpulse, a),
                       zr::lengthdir_y(kBulletImpulse, a));
    }
}

void Ship::on_timer(int n) {
    if (n == 0) {
        // Under the win overlay no more pairs are fired into the frozen scene.
        if (relojdisparando > 0 && !zr::physics_paused()) fire_pair();
        // The timer runs with or without the power-up, so the first pair can come up to 10 frames
        // after the pick-up. The 90 frames give about nine pairs.
        set_timer(0, kPairFrames);
    } else if (n == 5) {
        if (avanzando == 1) {
            const double a = -body_angle();
            zr::spawn<obj_rastro>(
                x + zr::lengthdir_x(kExhaustBehind, a + 180),
                y + zr::lengthdir_y(kExhaustBehind, a + 180) + zr::random_range(-10, 10));
        }
        set_timer(5, kExhaustFrames);
    }
}

void Ship::touch_double_shot(obj_ganardisparos& g) {
    // Assigned, not added: a second pick-up taken with 40 frames left restarts the count at 90
    // instead of making it 130.
    relojdisparando = kPowerFrames;
    g.destroy();
}

void Ship::burst() {
    kit::debris_burst<obj_particulas>(kBurstParticles, *this,
                                      {kDebris[side()], kit::debris::A, kit::debris::D});
}

void obj_jugador1j8::watch_bump() {
    // Ships that stay pressed together can touch again and again. The sound is re-armed only once
    // they are more than 5 px apart, so one long scrape sounds once.
    if (obj_jugador2j8* blue = zr::first<obj_jugador2j8>())
        if (zr::gap(*this, *blue) > kBumpRearmGap) puedosonar = 1;
}

void obj_jugador1j8::touch_ship(obj_jugador2j8&) {
    if (puedosonar == 1) {
        kit::sfx("snd_impactonavesj8");
        puedosonar = 0;
    }
}

// ---- wrap-around ------------------------------------------------------------------------------

void Ship::wrap_to(double nx, double ny) {
    zr::replace_at(*this, nx, ny);
}

// The copy carries the motion (the runtime hands over angle and velocity) and
// the power-up on; the old ship is marked so it can never wrap twice.
void Ship::take_over(zr::Entity& from) {
    // The cast needs the replaced entity to be a Ship. avanzando is not copied, so the new ship
    // spins until its button reports the hold again.
    Ship& old = static_cast<Ship&>(from);
    relojdisparando = old.relojdisparando;
    old.cree = 1;
}

void Ship::touch_floor(obj_pisoj8&) {
    // Only a descending ship wraps, and cree stops repeated contacts with the floor from making a
    // second copy.
    if (vy() > 0 && cree == 0) wrap_to(x, 0);
}

void Ship::on_outside_room() {
    if (cree != 0) return;
    // One axis is handled per call, sideways first: a ship at x -40 reappears at 1240 with its
    // height unchanged. Leaving the top at y -20 leads to 580, just above the floor's edge at 600.
    if (x < 0)
        wrap_to(x + kArenaWidth, y);
    else if (x > kArenaWidth)
        wrap_to(x - kArenaWidth, y);
    else if (y < 0)
        wrap_to(x, y + kTopWrapDrop);
}

void Ship::on_destroy() {
    if (kScores.of(side()) == kit::kWinningScore) kit::sfx("snd_muertej8");
}

// ---- exhaust ---------------------------------------------------------------------------------

ZR_DEFINE(obj_rastro) {
    t.sprite = "spr_rastroj8";
    t.anim_speed = 0;
    t.depth = -15;
}

void obj_rastro::on_step() {
    // From full opacity a puff lasts about 20 frames. With one every 2 frames, a thrusting ship
    // trails about ten.
    alpha -= kPuffFade;
    if (alpha <= 0) destroy();
}

}  // namespace game08
