// The wrestler: the torso that builds the body and kicks its legs, the two
// heads that score on the floor, the legs, and the feet that raise dust.
#include <algorithm>

#include "games/game26/game26.h"
#include "games/game40/game40.h"
#include "kit/shared.h"
#include "kit/wr_humo.h"

namespace game40 {

namespace {

constexpr const char* kHitSounds[] = {"snd_golpewr1", "snd_golpewr2", "snd_golpewr3"};

double fuerza() {
    return zr::global("fuerzawr").num();
}

zr::HingeOpts limited(double lower, double upper) {
    return zr::HingeOpts{.limit = true, .lower = lower, .upper = upper};
}

}  // namespace

Head* head(int side) {
    return side == 1 ? static_cast<Head*>(zr::first<obj_wr_cab1>())
                     : static_cast<Head*>(zr::first<obj_wr_cab2>());
}
zr::Entity* leg(int side) {
    return side == 1 ? static_cast<zr::Entity*>(zr::first<obj_wr_pierna1>())
                     : static_cast<zr::Entity*>(zr::first<obj_wr_pierna2>());
}
zr::Entity* foot(int side) {
    return side == 1 ? static_cast<zr::Entity*>(zr::first<obj_wr_pie1>())
                     : static_cast<zr::Entity*>(zr::first<obj_wr_pie2>());
}

// ---- the torso -----------------------------------------------------------------

void obj_wr_torso::on_create() {
    zr::global("view") = 0;
    set_timer(2, kZoomAfter);
    zr::Camera& c = zr::camera();
    c.enabled = true;
    c.w = kWideView;
    c.h = kWideView * 720 / 1280;
    c.x = 0;
    c.y = 0;
    anim_speed = 0;

    // Heads, legs and feet, each joined where the table of the body puts it.
    for (int side : {1, 2}) {
        zr::Entity* h =
            side == 1
                ? static_cast<zr::Entity*>(zr::spawn<obj_wr_cab1>(x + kHeadDx[side], y + kHeadDy))
                : zr::spawn<obj_wr_cab2>(x + kHeadDx[side], y + kHeadDy);
        zr::joint_hinge(*this, *h, x, y, limited(0, 0));
    }
    for (int side : {1, 2}) {
        const double lx = x + kLegDx[side], ly = y + kLegDy;
        zr::Entity* l = side == 1 ? static_cast<zr::Entity*>(zr::spawn<obj_wr_pierna1>(lx, ly))
                                  : zr::spawn<obj_wr_pierna2>(lx, ly);
        zr::joint_hinge(*this, *l, lx, ly, limited(kLegLower[side], kLegUpper[side]));
        const double fx = x + kFootDx[side], fy = y + kFootDy[side];
        zr::Entity* f = side == 1 ? static_cast<zr::Entity*>(zr::spawn<obj_wr_pie1>(fx, fy))
                                  : zr::spawn<obj_wr_pie2>(fx, fy);
        zr::HingeOpts o = limited(kFootLower[side], kFootUpper[side]);
        o.motor = true;
        o.max_torque = kFootMotorTorque;
        o.motor_speed = kFootMotorSpeed[side];
        zr::joint_hinge(*l, *f, fx, fy, o);
    }

    zr::global("estirarwr1") = 0;
    zr::global("estirarwr2") = 0;
    zr::global("fuerzawr") = kKickTorque;
    tiempovolver = kKickFrames;
    dibujarflechas = 0;
}

void obj_wr_torso::on_timer(int n) {
    if (n == 0) zr::global("estirarwr1") = 0;
    if (n == 1) zr::global("estirarwr2") = 0;
    if (n == 2) zr::global("view") = 1;
}

void obj_wr_torso::kick(int side) {
    const std::string flag = side == 1 ? "estirarwr1" : "estirarwr2";
    if (kit::match_over() || zr::global(flag).num() != 0) return;
    set_timer(side == 1 ? 0 : 1, tiempovolver);
    kit::sfx(side == 1 ? "snd_dedo2" : "snd_dedo1");
    zr::global(flag) = 1;
}

void obj_wr_torso::on_key_pressed(int k) {
    if (k == zr::KEY_F1) kick(1);
    if (k == zr::KEY_F2) kick(2);
    // A testing key: the arena starts again with the body back in place.
    if (k == zr::KEY_ENTER && zr::test_keys_enabled() && !kit::match_over() && !kScores.decided())
        zr::room_restart();
}

void obj_wr_torso::on_step() {
    // Red's kick turns its leg clockwise and its foot back the other way;
    // blue's is the mirror image.
    const double f = fuerza();
    if (zr::global("estirarwr1").num() == 1) {
        if (zr::Entity* l = leg(1)) l->torque(f);
        if (zr::Entity* p = foot(1)) p->torque(-f);
    }
    if (zr::global("estirarwr2").num() == 1) {
        if (zr::Entity* l = leg(2)) l->torque(-f);
        if (zr::Entity* p = foot(2)) p->torque(f);
    }

    const bool in = zr::global("view").num() == 1;
    const zr::Camera& c = zr::camera();
    if (in && c.w > kNarrowView) zr::camera_zoom_to(kNarrowView, kZoomStep);
    if (!in && c.w < kWideView) zr::camera_zoom_to(kWideView, kZoomStep);

    dibujarflechas = y < kArrowsAboveY && head(1) && head(2) ? 1 : 0;
}

// The view keeps its bottom edge on the floor and slides after the torso,
// never past the room's sides.
void obj_wr_torso::on_end_step() {
    zr::Camera& c = zr::camera();
    if (kit::match_over()) {  // the overlay shows the arena still
        c.x = ease_x_;
        c.y = 720 - c.h;
        return;
    }
    const double want = std::clamp(x - c.w / 2, 0.0, kWideView - c.w);
    ease_x_ += (want - ease_x_) * kCameraEase;
    ease_x_ = std::clamp(ease_x_, 0.0, kWideView - c.w);
    c.x = ease_x_;
    c.y = 720 - c.h;
    if (shake_ > 0) {
        // Never below the room's bottom edge, where the picture ends.
        c.x = std::clamp(ease_x_ + zr::random_range(-shake_, shake_), 0.0, kWideView - c.w);
        c.y -= zr::random_range(0, shake_);
        shake_ = std::max(0.0, shake_ - kSlamShakeFade);
    }
}

// The arrows stand at the top edge of the screen above each head.
void obj_wr_torso::on_draw_gui() {
    const Head* red = head(1);
    const Head* blue = head(2);
    if (dibujarflechas != 1 || !red || !blue) return;
    const zr::Camera& c = zr::camera();
    const double k = 1280 / c.w;
    zr::draw_sprite("spr_wr_flecharoja", 0, (red->x - c.x) * k, 0);
    zr::draw_sprite("spr_wr_flechaazul", 0, (blue->x - c.x) * k, 0);
}

ZR_DEFINE(obj_wr_torso) {
    t.sprite = "spr_wr_torso";
    t.anim_speed = 0;
    t.depth = 0;
    t.mask = zr::Shape::box(-kTorsoHalfW, kTorsoTop, kTorsoHalfW, kTorsoBottom);
    t.body = zr::BodyDef{.density = kTorsoDensity,
                         .friction = kBodyFriction,
                         .restitution = kBodyBounce,
                         .angular_damping = kAngularDamping};
    t.collide_with<obj_wr_solido>();
}

// ---- the heads ------------------------------------------------------------------

void Head::on_create() {
    anim_speed = 0;
    set_timer(0, kFaceFirst);
}

void Head::on_timer(int n) {
    if (n == 0) {
        if (golpeo == 0) frame = zr::choose({0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2});
        set_timer(0, zr::random_range(kFaceMin, kFaceMax));
    }
    if (n == 1) golpeo = 0;
}

// The lift: a head hanging under its own foot is helped up a little.
void Head::on_key_pressed(int k) {
    if (k != (side() == 1 ? zr::KEY_F1 : zr::KEY_F2) || kit::match_over()) return;
    const zr::Entity* f = foot(side());
    if (y > 0 && f && f->y < y) impulse(x, y, 0, -kLiftImpulse);
}

void Head::on_step() {
    if (zr::exists<obj_wr_solido>() && zr::gap_to<obj_wr_solido>(*this) > kClearOfFloor)
        puedogolpear = 1;
    if (golpeo == 1) frame = kFaceHurt;
}

// A head on the floor is the other side's point.
void Head::touch_solido(obj_wr_solido&) {
    if (golpeo != 0 || puedogolpear != 1 || kit::match_over()) return;
    kScores.point_for(kit::rival(side()));
    game26::particle_burst(kHitParticles, *this, "spr_part_roja");
    kit::sfx(kHitSounds[zr::irandom(2)]);
    set_timer(1, kHurtFrames);
    golpeo = 1;
    puedogolpear = 0;
    frame = kFaceHurt;
    if (obj_wr_torso* t = zr::first<obj_wr_torso>()) t->slam();
}

namespace {

void head_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = -2;  // in front of the torso's neck
    t.mask = zr::Shape::circle(0, 0, kHeadRadius);
    t.body = zr::BodyDef{.density = kHeadDensity,
                         .friction = kBodyFriction,
                         .restitution = kBodyBounce,
                         .angular_damping = kAngularDamping};
}

void leg_setup(zr::TypeInfo& t, const char* sprite) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 2;  // the hips go under the torso
    t.mask = zr::Shape::box(-kLegHalfW, -kLegHalfW, kLegHalfW, kLegLength);
    t.body = zr::BodyDef{
        .density = kLimbDensity, .friction = kBodyFriction, .angular_damping = kAngularDamping};
    t.collide_with<obj_wr_solido>();
}

// The shin hangs from the knee; the boot's toe points out, away from the
// other leg.
void foot_setup(zr::TypeInfo& t, const char* sprite, int side) {
    t.sprite = sprite;
    t.anim_speed = 0;
    t.depth = 1;
    const double s = side == 1 ? -1 : 1;
    const double toe = s * kBootToe, heel = -s * kBootHeel;
    t.mask = zr::Shape::box(-kFootHalfW, -kFootHalfW, kFootHalfW, kFootLength);
    zr::BodyDef b{
        .density = kLimbDensity, .friction = kGripFriction, .angular_damping = kAngularDamping};
    b.shapes = {zr::Shape::box(-kFootHalfW, -kFootHalfW, kFootHalfW, kFootLength),
                zr::Shape::box(std::min(toe, heel), kFootLength - kBootHigh, std::max(toe, heel),
                               kFootLength + 4)};
    t.body = b;
}

}  // namespace

ZR_DEFINE(obj_wr_cab1) {
    head_setup(t, "spr_wr_cab1");
    t.touch(&Head::touch_solido);
}
ZR_DEFINE(obj_wr_cab2) {
    head_setup(t, "spr_wr_cab2");
    t.touch(&Head::touch_solido);
}

ZR_DEFINE(obj_wr_pierna1) {
    leg_setup(t, "spr_wr_pierna1");
}
ZR_DEFINE(obj_wr_pierna2) {
    leg_setup(t, "spr_wr_pierna2");
}

// ---- the feet ---------------------------------------------------------------------

void Foot::on_timer(int n) {
    if (n == 0) efecto = 0;
}

void Foot::touch_solido(obj_wr_solido&) {
    if (efecto != 0 || body_speed() <= kDustSpeed || kit::match_over()) return;
    if (kit::sound_on()) zr::play_sound("snd_camina", false, kStepGain);  // this game's steps
    for (int i = 0; i < kDustPuffs; ++i) {
        const zr::Vec2 p = zr::random_point_in_box(*this);
        zr::spawn<obj_wr_humo>(p.x, p.y);
    }
    set_timer(0, kDustRest);
    efecto = 1;
}

ZR_DEFINE(obj_wr_pie1) {
    foot_setup(t, "spr_wr_pie1", 1);
    t.touch(&Foot::touch_solido);
}
ZR_DEFINE(obj_wr_pie2) {
    foot_setup(t, "spr_wr_pie2", 2);
    t.touch(&Foot::touch_solido);
}

// ---- the arena --------------------------------------------------------------------

// Drawn by the arena's picture: the mat, the stage and the steps are in it.
ZR_DEFINE(obj_wr_solido) {
    t.visible = false;
    t.mask = zr::Shape::box(0, 0, 1, 1);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static, .friction = kGripFriction};
}

}  // namespace game40
