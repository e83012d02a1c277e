// The two gunmen: the draw on a press, the fall when a bullet finds them and
// the next rally 80 frames later.
#include "games/game10/game10.h"
#include "kit/debris.h"
#include "screens/cards.h"

namespace game10 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_jugador1j10", "spr_jugador2j10"};
constexpr kit::BySide<const char*> kAimSprite{"spr_jugador1j10_tiro", "spr_jugador2j10_tiro"};
constexpr kit::BySide<const char*> kFallenSprite{"spr_jugador1j10_caido", "spr_jugador2j10_caido"};
constexpr kit::BySide<double> kAnimSpeed{kRedAnimSpeed, kBlueAnimSpeed};
constexpr kit::BySide<double> kFacing{1, -1};  // red looks right, blue left
constexpr kit::BySide<const char*> kHitDebris{kit::debris::kRed, kit::debris::kBlue};
constexpr kit::BySide<uint32_t> kFumbleTint{0xFFB3B6, 0xB3D6FF};

// The body, narrower than the picture on the gun side so that a bullet leaves
// the muzzle clear of its own shooter.
zr::Shape body(int side) {
    return side == 1 ? zr::Shape::box(-24, -110, 20, 70) : zr::Shape::box(-20, -110, 24, 70);
}

void define_gunman(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = kAnimSpeed[side];
    t.depth = 0;
    t.mask = body(side);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kGunmanDensity,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = kGunmanDamping,
                         .angular_damping = kGunmanDamping,
                         .fixed_rotation = true};
    t.touch(&Gunman::touch_bullet);
}

}  // namespace

ZR_DEFINE(obj_jugador1j10) {
    define_gunman(t, 1);
}
ZR_DEFINE(obj_jugador2j10) {
    define_gunman(t, 2);
}

Gunman* Gunman::of_side(int side) {
    return side == 1 ? static_cast<Gunman*>(zr::first<obj_jugador1j10>())
                     : static_cast<Gunman*>(zr::first<obj_jugador2j10>());
}

// A press while the card is up does nothing; after the signal it draws and
// fires, once a rally; before it, the rival scores, as often as it happens.
void Gunman::button_pressed() {
    if (zr::exists<obj_cartelduelo>() || armado != 1) return;
    const obj_indicadorj10* signal = zr::first<obj_indicadorj10>();
    if (signal && signal->disparar == 1) {
        const double facing = kFacing[side()];
        if (auto* b = zr::spawn<obj_proyectil1j10>(x + facing * kMuzzleOffset, y)) {
            b->impulse(b->x, b->y, facing * kShotImpulse, 0);
            b->set_fixed_rotation(true);
        }
        armado = 0;
        set_sprite(kAimSprite[side()]);
    } else {
        kScores.point_for(kit::rival(side()));
        kit::sfx("snd_nodispararj10");
        blend = kFumbleTint[side()];
        set_timer(2, kFumbleFrames);
    }
}

// A bullet on this gunman. The bullet's own handler (it was made later, so
// it hears of the contact after this one) scores and clears the street.
void Gunman::touch_bullet(obj_proyectil1j10& b) {
    // A dead heat: two shots fired in one frame land in one frame. Which of
    // the two contacts comes first says nothing about who drew first, so
    // chance decides who went down first.
    Gunman* rival = of_side(kit::rival(side()));
    for (obj_proyectil1j10* other : zr::all<obj_proyectil1j10>()) {
        if (other == &b || !rival || zr::gap(*other, *rival) > kDeadHeatGap) continue;
        if (zr::irandom(1) == 0) break;
        rival->fall();
        other->hit(side());  // takes b with it: b's own handler does not run
        return;
    }
    fall();
}

void Gunman::fall() {
    kit::debris_burst<obj_particulas>(kHitParticles, *this, {kit::debris::D, kHitDebris[side()]});
    set_body_angle(kLyingAngle[side()]);
    set_position(x - kFacing[side()] * kFallBack, y);
    set_velocity(0, 0);
    if (obj_indicadorj10* signal = zr::first<obj_indicadorj10>()) signal->disparar = 0;
    // The rally is over: neither gunman's key does anything until the restart
    // (an early press now would give points for a rally already decided).
    for (int s : {1, 2})
        if (Gunman* g = of_side(s)) g->armado = 0;
    set_sprite(kFallenSprite[side()]);
    frame = 0;
    anim_speed = 0;
    blend = 0xFFFFFF;
    set_timer(1, kRestartFrames);
}

void Gunman::on_timer(int n) {
    if (n == 1) {
        kit::restart_round();  // not once the overlay is up: the match stays won
    } else if (n == 2) {
        blend = 0xFFFFFF;
    }
}

void Gunman::on_draw() {
    const double sx = standing() ? x - kFacing[side()] * kStandingShadowBack : x;
    const double sy = standing() ? kStandingShadowY : kLyingShadowY;
    zr::draw_sprite_ext("spr_smb", 0, sx, sy, 1, 1, 0, 0xFFFFFF, kShadowAlpha);
    draw_self();
}

}  // namespace game10
