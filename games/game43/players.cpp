// The footballers: a body that rights itself and jumps, an arm on a free
// hinge and a kicking leg on a motored hinge with limits.
#include <cmath>

#include "games/game43/game43.h"

namespace game43 {

namespace {

// Each footballer's arm and leg types.
struct Assembly {
    zr::TypeInfo& (*arm)();
    zr::TypeInfo& (*leg)();
};
const Assembly kAssembly[4] = {
    {&obj_b1_43::type_info, &obj_p1_43::type_info},
    {&obj_b2_43::type_info, &obj_p2_43::type_info},
    {&obj_b3_43::type_info, &obj_p3_43::type_info},
    {&obj_b4_43::type_info, &obj_p4_43::type_info},
};

int side_key(int side) {
    return side == 1 ? zr::KEY_F1 : zr::KEY_F2;
}

// Red faces right, blue left: the pictures are drawn for red and mirrored.
double facing(int side) {
    return side == 1 ? 1 : -1;
}

}  // namespace

// ---- the body -------------------------------------------------------------------------

void Footballer::on_create() {
    const Assembly& a = kAssembly[index()];
    if (zr::Entity* arm = zr::spawn(a.arm(), x, y + kShoulderDy)) {
        brazo = arm->id();
        zr::joint_hinge(*this, *arm, arm->x, arm->y);
    }
    // The hip sits a little behind the body's axis: red's to the left, blue's
    // to the right.
    if (zr::Entity* leg = zr::spawn(a.leg(), x - facing(side()) * kHipDx, y + kHipDy)) {
        pierna = leg->id();
        zr::HingeOpts hip;
        hip.limit = true;
        hip.lower = side() == 1 ? -kLegLimit : 0;
        hip.upper = side() == 1 ? 0 : kLegLimit;
        hip.motor = true;
        hip.max_torque = kLegMotorTorque;
        hip.motor_speed = side() == 1 ? kLegMotorSpeed : -kLegMotorSpeed;
        zr::joint_hinge(*this, *leg, leg->x, leg->y, hip);
    }
}

void Footballer::on_step() {
    // Rights itself, the harder the further it leans.
    torque(-body_angle() / kRightingDivisor);
}

bool Footballer::on_ground() const {
    return !zr::place_free(*this, x, y + kGroundProbe);
}

void Footballer::on_key_pressed(int key) {
    if (key != side_key(side()) || kit::match_over()) return;
    if (!on_ground() || y <= kJumpBelowY) return;
    // Straight up from the body: a leaning footballer jumps sideways.
    const double dir = angle + 90;
    impulse(x, y, zr::lengthdir_x(kJumpImpulse, dir), zr::lengthdir_y(kJumpImpulse, dir));
    if (kit::sound_on()) zr::play_sound("snd_saltoj2", false, kJumpGain);
}

void Footballer::on_draw() {
    // The shadow stays on the grass however high the footballer jumps.
    const double height = std::max(0.0, kGroundY - y);
    const double shrink = std::max(0.45, 1 - height / 260);
    zr::draw_sprite_ext("spr_sombra43", 0, x, kGroundY, shrink, shrink, 0, 0xFFFFFF, 0.5);
    zr::draw_sprite_ext(sprite(), side() - 1, x, y, facing(side()), 1, angle, 0xFFFFFF, alpha);
}

void obj_jugador3_43::on_key_pressed(int key) {
    Footballer::on_key_pressed(key);
    // A testing key: space sets the pitch up again (only with --test-keys,
    // and never once the match is decided, when a restart would count the
    // win twice).
    if (key != zr::KEY_SPACE || !zr::test_keys_enabled()) return;
    if (kit::match_over() || kScores.decided()) return;
    zr::room_restart();
}

// ---- arms and legs ----------------------------------------------------------------------

void Arm::on_draw() {
    zr::draw_sprite_ext(sprite(), side() - 1, x, y, facing(side()), 1, angle, 0xFFFFFF, alpha);
}

void Leg::on_key_pressed(int key) {
    if (key != side_key(side()) || kit::match_over() || puedopatear != 1) return;
    // Forward is to the right for red (counterclockwise), to the left for blue.
    torque(side() == 1 ? -kKickTorque : kKickTorque);
    set_timer(0, kKickFrames);
    puedopatear = 0;
}

void Leg::on_timer(int n) {
    if (n == 0) puedopatear = 1;
}

void Leg::on_draw() {
    zr::draw_sprite_ext(sprite(), side() - 1, x, y, facing(side()), 1, angle, 0xFFFFFF, alpha);
}

void Leg::lift() {
    if (!zr::exists<obj_solido43>() || zr::gap_to<obj_solido43>(*this) >= kLiftGap) return;
    const double dir = angle + 90;
    impulse(x, y, zr::lengthdir_x(kLiftImpulse, dir), zr::lengthdir_y(kLiftImpulse, dir));
}

// ---- types ------------------------------------------------------------------------------

namespace {

// The body: head, chest and the standing leg down to the feet at the
// origin, one group per footballer so that its own arm and leg pass
// through it.
void body_setup(zr::TypeInfo& t, int side, int group) {
    const double f = side == 1 ? 1 : -1;  // blue's is red's mirrored
    t.sprite = "spr_jugador43";
    t.anim_speed = 0;
    t.depth = 0;
    t.mask = zr::Shape::box(-26, -210, 26, 0);
    t.body = zr::BodyDef{.density = kBodyDensity,
                         .friction = kBodyFriction,
                         .restitution = kBodyRestitution,
                         .linear_damping = kBodyLinearDamping,
                         .angular_damping = kBodyAngularDamping,
                         .group = group,
                         .shapes = {zr::Shape::circle(2 * f, -176, 34),
                                    zr::Shape::polygon({{-20, -142},
                                                        {20, -142},
                                                        {30, -100},
                                                        {27, -60},
                                                        {14, -52},
                                                        {-14, -52},
                                                        {-27, -60},
                                                        {-30, -100}}),
                                    zr::Shape::box(-11, -56, 11, -12),
                                    zr::Shape::polygon({{-16 * f, -14},
                                                        {18 * f, -14},
                                                        {22 * f, -6},
                                                        {20 * f, 0},
                                                        {-16 * f, 0},
                                                        {-18 * f, -6}})}};
}

void arm_setup(zr::TypeInfo& t, int group) {
    t.sprite = "spr_brazo43";
    t.anim_speed = 0;
    t.depth = -2;  // the near arm, over the body
    t.mask = zr::Shape::box(-9, -6, 9, 54);
    t.body = zr::BodyDef{.density = kArmDensity,
                         .friction = 0.4,
                         .angular_damping = kLimbAngularDamping,
                         .group = group,
                         .shapes = {zr::Shape::box(-8, -4, 8, 40), zr::Shape::circle(0, 44, 10)}};
}

// The kicking leg hangs from the hip at its origin, its boot pointing the
// way its footballer attacks.
void leg_setup(zr::TypeInfo& t, int side, int group) {
    const double f = side == 1 ? 1 : -1;
    t.sprite = "spr_pierna43";
    t.anim_speed = 0;
    t.depth = -1;  // the near leg, over the body, under the arm
    t.mask = zr::Shape::box(-12, -6, 12, 64);
    t.body = zr::BodyDef{
        .density = kLegDensity,
        .friction = 0.6,
        .restitution = 0.2,
        .angular_damping = kLimbAngularDamping,
        .group = group,
        .shapes = {zr::Shape::box(-10, -6, 10, 50),
                   zr::Shape::polygon(
                       {{-12 * f, 46}, {14 * f, 46}, {26 * f, 54}, {26 * f, 64}, {-12 * f, 64}})}};
}

// Every part of a footballer meets the ground, the fences and every other
// footballer's parts (its own share its group and never meet).
void meets_everyone(zr::TypeInfo& t) {
    t.collide_with<obj_solido43>();
    t.collide_with<obj_fence43>();
    t.collide_with<obj_jugador1_43>();
    t.collide_with<obj_jugador2_43>();
    t.collide_with<obj_jugador3_43>();
    t.collide_with<obj_jugador4_43>();
    t.collide_with<obj_b1_43>();
    t.collide_with<obj_b2_43>();
    t.collide_with<obj_b3_43>();
    t.collide_with<obj_b4_43>();
    t.collide_with<obj_p1_43>();
    t.collide_with<obj_p2_43>();
    t.collide_with<obj_p3_43>();
}

}  // namespace

ZR_DEFINE(obj_jugador1_43) {
    body_setup(t, 1, -1);
    meets_everyone(t);
}
ZR_DEFINE(obj_jugador2_43) {
    body_setup(t, 1, -2);
    t.sprite = "spr_jugadorb43";
    meets_everyone(t);
}
ZR_DEFINE(obj_jugador3_43) {
    body_setup(t, 2, -3);
    meets_everyone(t);
}
ZR_DEFINE(obj_jugador4_43) {
    body_setup(t, 2, -4);
    t.sprite = "spr_jugadorb43";
    meets_everyone(t);
}

ZR_DEFINE(obj_b1_43) {
    arm_setup(t, -1);
    meets_everyone(t);
}
ZR_DEFINE(obj_b2_43) {
    arm_setup(t, -2);
    t.sprite = "spr_brazob43";
    meets_everyone(t);
}
ZR_DEFINE(obj_b3_43) {
    arm_setup(t, -3);
    meets_everyone(t);
}
ZR_DEFINE(obj_b4_43) {
    arm_setup(t, -4);
    t.sprite = "spr_brazob43";
    meets_everyone(t);
}

// The rival's two bodies lift a leg when it is pinned on the grass.
ZR_DEFINE(obj_p1_43) {
    leg_setup(t, 1, -1);
    meets_everyone(t);
    t.touch(&Leg::touch_rival<obj_jugador3_43>);
    t.touch(&Leg::touch_rival<obj_jugador4_43>);
}
ZR_DEFINE(obj_p2_43) {
    leg_setup(t, 1, -2);
    meets_everyone(t);
    t.touch(&Leg::touch_rival<obj_jugador3_43>);
    t.touch(&Leg::touch_rival<obj_jugador4_43>);
}
ZR_DEFINE(obj_p3_43) {
    leg_setup(t, 2, -3);
    meets_everyone(t);
    t.touch(&Leg::touch_rival<obj_jugador1_43>);
    t.touch(&Leg::touch_rival<obj_jugador2_43>);
}
// Inherits obj_p3_43's setup; only its group is its own footballer's.
ZR_DEFINE(obj_p4_43) {
    t.body->group = -4;
}

}  // namespace game43
