// The two zombies: a tap is a step, the touch of the victim starts the bite,
// and every finished bite is a point for the biter.
#include "games/game21/game21.h"

namespace game21 {

namespace {

constexpr kit::BySide<const char*> kWalkSprite{"spr_zombi1", "spr_zombi2"};
constexpr kit::BySide<const char*> kAttackSprite{"spr_zombi1attac", "spr_zombi2atac"};

void define_zombie(zr::TypeInfo& t, int side) {
    t.sprite = kWalkSprite[side];
    t.anim_speed = 0;              // the walk is shown one picture per tap
    t.depth = side == 1 ? 2 : -2;  // blue's front lane over red's back one
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = 1,
                         .friction = 0,
                         .restitution = 0,
                         .linear_damping = 0,
                         .angular_damping = 0,
                         .fixed_rotation = true,
                         .sensor = true};
    t.touch(&Zombie::touch_victim);
}

bool anyone_attacking() {
    for (int side : {1, 2})
        if (const Zombie* z = Zombie::of_side(side); z && z->atacando == 1) return true;
    return false;
}

}  // namespace

ZR_DEFINE(obj_zombi1) {
    define_zombie(t, 1);
}
ZR_DEFINE(obj_zombi2) {
    define_zombie(t, 2);
}

Zombie* Zombie::of_side(int side) {
    return side == 1 ? static_cast<Zombie*>(zr::first<obj_zombi1>())
                     : static_cast<Zombie*>(zr::first<obj_zombi2>());
}

void Zombie::button_pressed() {
    if (!zr::exists<obj_zombi1>() || !zr::exists<obj_zombi2>() || kit::match_over() ||
        anyone_attacking())
        return;
    set_position(x + kStepPx, y);
    if (kit::sound_on()) zr::play_sound("snd_tirasogaj9", false, kStepGain);
    frame = static_cast<int>(frame + 1) % kWalkFrames;
}

void Zombie::touch_victim(obj_victima&) {
    atacando = 1;
}

void Zombie::on_step() {
    if (atacando != 1) return;
    const char* bite = kAttackSprite[side()];
    if (sprite() != bite) {
        // The bite starts at its first picture: the walk may have stopped on
        // a later one than the bite has.
        set_sprite(bite);
        frame = 0;
    }
    anim_speed = kAttackAnimSpeed;
}

void Zombie::on_animation_end() {
    if (atacando != 1 || kit::match_over()) return;
    kScores.point_for(side());
    kit::sfx("snd_zombie");
}

void Zombie::on_draw() {
    zr::draw_sprite_ext("spr_sombraj21", 0, x, y, 1, 1, 0, 0xFFFFFF, kShadowAlpha);
    draw_self();
}

}  // namespace game21
