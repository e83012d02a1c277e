// The gangsters and their arms: a body that rights itself and hops, an arm
// on a motorised hinge that swings up while the key is held and fires the
// weapon in the hand when it is let go.
#include <algorithm>

#include "games/game26/game26.h"
#include "games/game42/game42.h"
#include "games/game44/game44.h"
#include "kit/shared.h"
#include "screens/cards.h"

namespace game44 {

// Presses count only once the card has gone and until the match is over.
bool input_live() {
    return !kit::match_over() && !zr::exists<obj_cartelgangsters>();
}

// ---- the gangsters -------------------------------------------------------------------

namespace {

// The body's density is the wanted mass divided by the box area in square metres, so the gangster
// weighs kGangsterMass. The 52 by 150 px must match the sprite's box: change one without the other
// and the weight drifts.
void define_gangster(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = kGangsterDepth;
    const double w = 52 / kPixelsPerMetre, h = 150 / kPixelsPerMetre;  // the box in sprites.txt
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kGangsterMass / (w * h),
                         .friction = kGangsterFriction,
                         .angular_damping = kGangsterSpinDamping};
}

}  // namespace

ZR_DEFINE(obj_jugador1_44) {
    define_gangster(t, "spr_jugador1_44");
    t.touch(&Gangster::touch_water);
    t.touch(&Gangster::touch_pickup);
    t.collide_with<obj_calle_44>();
}

ZR_DEFINE(obj_jugador2_44) {
    define_gangster(t, "spr_jugador2_44");
    t.touch(&Gangster::touch_water);
    t.touch(&Gangster::touch_pickup);
    t.collide_with<obj_calle_44>();
    // The pair is registered once, from this side; the first gangster's definition lists only the
    // street.
    t.collide_with<obj_jugador1_44>();
}

// Any side other than 1 means the second gangster.
Gangster* Gangster::of_side(int side) {
    if (side == 1) return zr::first<obj_jugador1_44>();
    return zr::first<obj_jugador2_44>();
}

// The arm is kept as an id and looked up on each call, so an arm that has gone gives null instead
// of a stale pointer. The type test makes the downcast valid, so callers must still check for
// null.
Arm* Gangster::arm() const {
    zr::Entity* e = brazo ? zr::find(brazo) : nullptr;
    return e && (e->is<obj_brazo1_44>() || e->is<obj_brazo2_44>()) ? static_cast<Arm*>(e) : nullptr;
}

void Gangster::on_create() {
    const int look = zr::irandom(kLooks - 1);
    // The same number picks the body's frame here and the arm's sprite below, so the two belong to
    // one look.
    frame = look;
    cai = 0;
    if (side() == 2) xscale = -1;

    zr::Entity* a = side() == 1
                        ? static_cast<zr::Entity*>(zr::spawn<obj_brazo1_44>(x, y - kShoulderUp))
                        : zr::spawn<obj_brazo2_44>(x, y - kShoulderUp);
    if (!a) return;
    a->set_sprite(kArmSprites[look]);
    auto* arm = static_cast<Arm*>(a);
    arm->xscale = xscale;
    // Body and arm hold each other's id: the arm needs the body's angle in swing(), and the body
    // needs the arm to hand it a weapon and to remove it.
    arm->owner = id();
    brazo = arm->id();
    const bool red = side() == 1;
    // The limits are mirrored: side 1 turns between -kArmReach and 0, side 2 between 0 and
    // kArmReach. The motor pushes towards the 0 end on both sides, which is the rest position, so
    // its sign must stay opposite to the step in swing().
    arm->hinge =
        zr::joint_hinge(*this, *arm, arm->x, arm->y,
                        zr::HingeOpts{.limit = true,
                                      .lower = red ? -kArmReach : 0,
                                      .upper = red ? 0 : kArmReach,
                                      .motor = true,
                                      .motor_speed = red ? kArmMotorSpeed : -kArmMotorSpeed,
                                      .max_torque = kArmMotorTorque,
                                      .collide = false});
}

void Gangster::on_step() {
    // Acts like a spring: the torque grows with the lean and points against it. A lean of 10
    // degrees gives -10 * kRightingPerDegree, upright gives none, and the angular damping calms
    // the swaying.
    torque(-body_angle() * kRightingPerDegree);
}

void Gangster::hop() {
    // The turning push comes with every call, even in the air; only the jump below needs ground
    // underfoot.
    torque(side() == 1 ? -kPressTorque : kPressTorque);
    // y grows downwards, so y <= kHopAboveY means the gangster is already too high to hop.
    if (zr::place_free(*this, x, y + kHopProbe) || y <= kHopAboveY) return;
    // Upright, angle 0 gives direction 90, straight up; a leaning gangster hops along his lean.
    const double d = angle + 90;  // straight up from the body
    impulse(x, y, zr::lengthdir_x(kHopImpulse, d), zr::lengthdir_y(kHopImpulse, d));
    if (kit::sound_on()) zr::play_sound("snd_saltoj2", false, kHopGain);
}

void Gangster::give_point() {
    // Falling in the water and leaving the room both end here, so cai lets one fall score only
    // once. The point must be added before the restart is scheduled, since that call is handed the
    // scores.
    if (cai != 0) return;
    kScores.point_for(side() == 1 ? 2 : 1);
    kit::schedule_restart(*this, 0, kRestartFrames, kScores);
    cai = 1;
}

void Gangster::touch_water(obj_agua_44&) {
    for (int i = 0; i < kSplashDrops; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        if (zr::Entity* d = zr::spawn<game42::obj_gotaagua_42>(p.x, p.y))
            d->set_sprite("spr_part_blanca");
    }
    kit::sfx_unless_over("snd_splash");
    give_point();
}

void Gangster::touch_pickup(obj_revolver_44& p) {
    // The new weapon replaces the old one. The pickup is used up even when there is no arm to take
    // it.
    if (Arm* a = arm()) a->arma = p.weapon();
    p.destroy();
}

void Gangster::on_outside_room() {
    give_point();
}

void Gangster::on_timer(int n) {
    // Timer 0 is the restart scheduled by give_point(). Once the scores are decided, no new round
    // starts from here.
    if (n != 0 || kScores.decided()) return;
    kit::restart_round();
    destroy();
}

void Gangster::on_destroy() {
    // The arm is an entity of its own and would otherwise outlive its body.
    if (Arm* a = arm()) a->destroy();
}

void Gangster::on_key_pressed(int key) {
    // A testing key: space starts the rally again (only with --test-keys, and
    // never once the match is decided, when a restart would count it twice).
    if (key != zr::KEY_SPACE || !zr::test_keys_enabled()) return;
    if (kit::match_over() || kScores.decided()) return;
    zr::room_restart();
}

// ---- the arms ---------------------------------------------------------------------------

namespace {

void define_arm(zr::TypeInfo& t) {
    t.anim_speed = 0;
    t.depth = kArmDepth;
    const double w = 14 / kPixelsPerMetre, h = 36 / kPixelsPerMetre;  // the box in sprites.txt
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic, .density = kArmMass / (w * h)};
}

}  // namespace

ZR_DEFINE(obj_brazo1_44) {
    t.sprite = "spr_b1_44";
    define_arm(t);
}

ZR_DEFINE(obj_brazo2_44) {
    t.sprite = "spr_b1_44";
    define_arm(t);
}

// A point len pixels from the arm's origin, in direction off(k). It turns with the arm, so muzzles
// and aim points can be written as fixed pairs of numbers.
zr::Vec2 Arm::at(double len, double k) const {
    const double d = off(k);
    return {x + zr::lengthdir_x(len, d), y + zr::lengthdir_y(len, d)};
}

void Arm::on_step() {
    // The weapon number doubles as the frame of the arm's sprite.
    frame = arma;
    // These are the aim points that fire() passes on as references: a shot flies from its
    // reference through its muzzle. Points a weapon does not use stay at the arm's origin.
    zr::Vec2 r{x, y}, r2{x, y}, r3{x, y};
    switch (arma) {
        case 1:
            r = at(30, 70);
            break;
        case 2:
            r = at(40, 73);
            break;
        case 3:
            // The outer two points lie 10 degrees either side of the middle one, which gives the
            // shotgun its fan.
            r = at(40, 77);
            r2 = at(40, 67);
            r3 = at(40, 87);
            break;
        case 4:
            r = at(45, 76);
            break;
        case 5:
            r = at(35, 72);
            break;
        default:
            break;
    }
    xxdir = r.x;
    yydir = r.y;
    xxdir2 = r2.x;
    yydir2 = r2.y;
    xxdir3 = r3.x;
    yydir3 = r3.y;
}

void Arm::swing() {
    const zr::Entity* body = owner ? zr::find(owner) : nullptr;
    const double base = body ? body->body_angle() : 0;
    const double lo = side() == 1 ? -kArmReach : 0, hi = side() == 1 ? 0 : kArmReach;
    const double step = side() == 1 ? -kArmSwing : kArmSwing;
    // The clamp works on the angle relative to the body, so the reach stays the same however he
    // leans. With the body at 10 and a side 1 arm at -20, the relative angle is -30 before the
    // step is added.
    const double rel = std::clamp(body_angle() - base + step, lo, hi);
    // Held, the arm is turned by hand; the motor brings it back once the key
    // is up (release()).
    zr::joint_enable_motor(hinge, false);
    // The angle is written directly, not driven by the hinge, so the clamp above has to keep it
    // within the hinge's limits. Taking over the body's spin lets the arm turn along with it.
    set_body_angle(base + rel);
    if (body) set_angular_velocity(body->angular_velocity());
}

// The cast is unchecked: type must be obj_bala_j44 or derive from it.
void Arm::shoot(zr::TypeInfo& type, zr::Vec2 from, zr::Vec2 ref, double speed) {
    if (zr::Entity* b = zr::spawn(type, from.x, from.y))
        static_cast<obj_bala_j44*>(b)->launch(ref.x, ref.y, speed);
}

// Must follow swing(), which leaves the motor off; without it nothing drives the arm back to rest.
void Arm::let_go() {
    zr::joint_enable_motor(hinge, true);
}

void Arm::fire() {
    const zr::Vec2 ref{xxdir, yydir};
    switch (arma) {
        case 1:
            shoot(obj_bala_j44::type_info(), at(60, 80), ref, kRevolverSpeed);
            break;
        case 2:
            // The bolts share one line but each is kLaserSpeedStep faster than the one before, so
            // they string out in flight.
            for (int i = 0; i < kLaserBolts; ++i)
                shoot(obj_bala2_j44::type_info(), at(65, 80), ref,
                      kLaserSpeed + kLaserSpeedStep * i);
            break;
        case 3: {
            const zr::Vec2 from = at(80, 85);
            // One muzzle with three references gives three directions.
            for (const zr::Vec2 r : {ref, zr::Vec2{xxdir2, yydir2}, zr::Vec2{xxdir3, yydir3}})
                shoot(obj_bala3_44::type_info(), from, r, kShotgunSpeed);
            break;
        }
        case 4: {
            const bool red = side() == 1;
            for (int i = 0; i < kBlunderbussBalls; ++i) {
                // The ranges mirror each other about 90: 180 - 73 = 107 and 180 - 93 = 87.
                // Separate draws for x and y scatter the balls over a patch, and with one shared
                // reference that scatter also spreads their directions. At angle 0 with both draws
                // at 90, a ball starts kBlunderbussReach straight below the arm's origin.
                const double u = red ? zr::random_range(73, 93) : zr::random_range(87, 107);
                const double v = red ? zr::random_range(73, 93) : zr::random_range(87, 107);
                const zr::Vec2 from{x + kBlunderbussReach * zr::dcos(angle - u),
                                    y - kBlunderbussReach * zr::dsin(angle - v)};
                shoot(obj_bala4_44::type_info(), from, ref, kBlunderbussSpeed);
            }
            break;
        }
        case 5:
            shoot(obj_bala5_44::type_info(), at(70, 81), ref, kBazookaSpeed);
            break;
        default:
            break;  // an empty hand fires nothing
    }
}

void Arm::sight(uint32_t colour, double start_len, double start_k, double ref_len, double ref_k,
                double to_len, double to_k) const {
    // The line is drawn from s, but its direction is that from a to b, and its far end is measured
    // from the arm's origin.
    const zr::Vec2 s = at(start_len, start_k), a = at(ref_len, ref_k), b = at(to_len, to_k);
    const double d = zr::point_direction(a.x, a.y, b.x, b.y);
    zr::draw_line(s.x, s.y, x + zr::lengthdir_x(kSightLength, d),
                  y + zr::lengthdir_y(kSightLength, d), kSightWidth, colour);
}

void Arm::on_draw() {
    draw_self();
    // The last two pairs repeat the laser's aim point in on_step() and its muzzle in fire();
    // change them together.
    if (arma == 2) sight(0xFF0000, 50, 85, 40, 73, 65, 80);
    if (arma == 3) sight(0x008000, 56, 75, 40, 77, 65, 81);
}

}  // namespace game44
