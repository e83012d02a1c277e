// The golf balls: the sweeping aim, the shot on release, the next ball, and
// what the ball does on the course, in a hole and in the water.
#include <cmath>

#include "games/game42/game42.h"
#include "kit/shared.h"

namespace game42 {

namespace {

void setup_ball(zr::TypeInfo& t, int side) {
    t.sprite = side == 1 ? "spr_bolagolf_42" : "spr_bolagolf2_42";
    t.body = zr::BodyDef{.density = kBallDensity,
                         .friction = kBallFriction,
                         .restitution = kBallRestitution,
                         .angular_damping = kBallSpinDamping,
                         .bullet = true};
}

}  // namespace

ZR_DEFINE(obj_bolagolf_42) {
    setup_ball(t, 1);
    t.touch(&Ball::touch_solido);
    t.touch(&Ball::touch_platform);
    t.touch(&Ball::touch_wedge);
    t.touch(&Ball::touch_wedge2);
    t.touch(&Ball::touch_block);
    t.touch(&Ball::touch_hole);
    t.touch(&Ball::touch_water);
    t.touch(&Ball::touch_gull);
}
ZR_DEFINE(obj_bolagolf2_42) {
    setup_ball(t, 2);
    t.touch(&Ball::touch_solido);
    t.touch(&Ball::touch_platform);
    t.touch(&Ball::touch_wedge);
    t.touch(&Ball::touch_wedge2);
    t.touch(&Ball::touch_block);
    t.touch(&Ball::touch_hole);
    t.touch(&Ball::touch_water);
    t.touch(&Ball::touch_gull);
}

Ball* nearest_ball(int side, double x, double y) {
    if (side == 1) return zr::nearest<obj_bolagolf_42>(x, y);
    return zr::nearest<obj_bolagolf2_42>(x, y);
}

double Ball::tee_gap() const {
    const zr::Box tee{kTeeX[side()], kTeeY, kTeeX[side()], kTeeY};
    return zr::box_gap(bbox(), tee);
}

void Ball::on_create() {
    anim_speed = 0.2;
    if (Golfer* g = golfer(side())) {
        g->set_sprite(kAddress[side()]);
        g->frame = 0;
    }
}

void Ball::on_step() {
    const int key = side() == 1 ? zr::KEY_F1 : zr::KEY_F2;
    const bool over = kit::match_over();

    // The aim sweeps up and back down, 50 frames each way (it stands still
    // under the result overlay).
    if (rotar == 1 && !over) {
        const double low = side() == 1 ? 0 : -kAimTop, high = side() == 1 ? kAimTop : 0;
        if (rotacionarco <= low) rotacion = 1;
        if (rotacionarco >= high) rotacion = 0;
        rotacionarco += rotacion == 1 ? kAimStep : -kAimStep;
    }

    // A press freezes the aim for good; a release on the tee shoots.
    if (!over) {
        if (zr::key_pressed(key)) rotar = 0;
        if (zr::key_released(key)) {
            bool button = false;
            power_of(side(), &button);
            if (button && lanzada == 0 && tee_gap() < kTeeNear) shoot();
        }
    }

    // Every shot brings the next ball.
    if (!kScores.decided() && lanzada == 1 && crear == 0) {
        set_timer(0, kNextBallAfter);
        crear = 1;
    }

    // On the tee beside the golfer: the power may charge, and a press starts
    // the backswing.
    if (Golfer* g = golfer(side()); g && lanzada == 0 && zr::gap(*this, *g) < kGolferNear) {
        cerca = 1;
        if (zr::key_pressed(key)) g->anim_speed = 1;
    }

    // The knock sounds again once the ball is clear of the course.
    if (zr::gap_to<obj_plataforma1_42>(*this) > kKnockRearm &&
        zr::gap_to<obj_solidoplat_42>(*this) > kKnockRearm &&
        zr::gap_to<obj_solidoplat2_42>(*this) > kKnockRearm &&
        zr::gap_to<obj_solidoplat3_42>(*this) > kKnockRearm &&
        zr::gap_to<obj_solido_42>(*this) > kKnockRearm)
        puedosonar = 1;

    if (y < kOutTop || x < kOutLeft || x > kOutRight || y > kOutBottom) {
        destroy();
        return;
    }

    // A shot that came to rest on the banks is lost: the ball fades away
    // rather than pile up there.
    if (over) return;
    if (lanzada == 1 && body_speed() < kLyingStill && zr::gap_to<obj_solido_42>(*this) < 1)
        ++lying_;
    else
        lying_ = 0;
    if (lying_ > kLyingFrames || alpha < 1) {  // once fading, it goes
        alpha -= kFade;
        if (alpha <= kFadeGone) destroy();
    }
}

void Ball::shoot() {
    // At the room's origin rather than at the ball: the shot spins it too.
    const double j = power_of(side()) * kImpulsePerPower;
    const double d = shot_direction();
    impulse(0, 0, zr::lengthdir_x(j, d), zr::lengthdir_y(j, d));
    if (Golfer* g = golfer(side())) {
        const double f = g->frame;
        g->set_sprite(kSwing[side()]);
        g->frame = f;
        g->anim_speed = 1;
    }
    kit::sfx("snd_golf42_lanzar");
    lanzada = 1;
}

void Ball::on_timer(int n) {
    if (n != 0 || kit::match_over()) return;
    if (side() == 1)
        zr::spawn<obj_bolagolf_42>(kTeeX[1], kDropY);
    else
        zr::spawn<obj_bolagolf2_42>(kTeeX[2], kDropY);
}

void Ball::on_draw() {
    draw_self();
    if (lanzada == 0 && tee_gap() < kArrowNear)
        zr::draw_sprite_ext("spr_flechapuntos_42", 0, x, y, 1, 1, shot_direction(), 0xFFFFFF, 1);
}

void Ball::knock() {
    if (kit::sound_on() && puedosonar == 1) {
        zr::play_sound("snd_golpebola42");
        puedosonar = 0;
    }
}

void Ball::touch_solido(obj_solido_42&) {
    knock();
    set_vx(vx() / kGripTurf);
}
void Ball::touch_platform(obj_plataforma1_42&) {
    knock();
    set_vx(vx() / kGripTurf);
}
void Ball::touch_wedge(obj_solidoplat_42&) {
    knock();
    set_vx(vx() / kGripWedge);
}
void Ball::touch_wedge2(obj_solidoplat2_42&) {
    knock();
    set_vx(vx() / kGripWedge);
}
void Ball::touch_block(obj_solidoplat3_42&) {
    knock();
}
void Ball::touch_gull(obj_pajaro42&) {
    set_vy(vy() / kGullDamp);
}

void Ball::touch_hole(obj_hoyo_42& h) {
    if (h.entro != 0) return;
    // A fast ball is slowed and tried again on its next frame in the hole.
    set_vx(vx() / kHoleSlow);
    if (vx() > -kHoleTakes && vx() < kHoleTakes) {
        kit::sfx("snd_golf42_adentro");
        zr::global("bajar") = 1;
        kScores.point_for(side());
        h.entro = 1;
        destroy();
    }
}

void Ball::touch_water(obj_agua_42&) {
    for (int i = 0; i < kSplashDrops; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<obj_gotaagua_42>(p.x, p.y);
    }
    kit::sfx("snd_splash");
    destroy();
}

}  // namespace game42
