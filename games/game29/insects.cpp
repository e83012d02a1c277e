// The insects: straight across the pond until a tongue touches one, then
// pulled to that tongue's frog (or snatched by the other's on the way).
#include "games/game29/game29.h"

namespace game29 {

namespace {

constexpr const char* kLooks[] = {"spr_insectoj29_1", "spr_insectoj29_2", "spr_insectoj29_3"};
// The frog's colour, for the ring where a catch arrives.
constexpr kit::BySide<uint32_t> kRingColour{0xE63946, 0x2F80ED};

void define_insect(zr::TypeInfo& t) {
    t.sprite = kLooks[0];
    t.anim_speed = kInsectAnimSpeed;
    t.depth = -5;  // above the frogs and their tongues
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic};
}

// Whether (px, py) lies more than `margin` px outside the box.
bool outside(const zr::Box& b, double px, double py, double margin) {
    return px < b.left - margin || px > b.right + margin || py < b.top - margin ||
           py > b.bottom + margin;
}

}  // namespace

ZR_DEFINE(obj_inescto_iad) {
    define_insect(t);
}
ZR_DEFINE(obj_insecto_dai) {
    define_insect(t);
}

void Insect::on_create() {
    anim_speed = kInsectAnimSpeed;
    set_sprite(kLooks[zr::irandom(2)]);
    velocidad = zr::random_range(kInsectSpeedMin, kInsectSpeedMax);
    xscale = heading();
}

void Insect::on_step() {
    for (int side : {1, 2}) {
        const Tongue* t = tongue_of(side);
        if (!t || zr::gap(*this, *t) != 0) continue;
        pegada = side;  // blue's test comes second: touching both, it goes to blue
        if (sone == 0 && kit::sound_on()) {
            zr::play_sound("snd_eat");
            sone = 1;
        }
    }
    if (pegada == 0) {
        set_position(x + heading() * velocidad, y);
    } else if (const Frog* f = Frog::of_side(pegada)) {
        if (outside(bbox(), f->x, f->y, kArriveMargin)) {
            const double d = zr::point_direction(x, y, f->x, f->y);
            set_position(x + zr::lengthdir_x(kPullStep, d), y + zr::lengthdir_y(kPullStep, d));
        } else {
            kScores.point_for(pegada);
            zr::effect_create(zr::EffectKind::Ring, f->x, f->y, zr::EffectSize::Small,
                              kRingColour[pegada]);
            destroy();
            return;
        }
    }
    set_velocity(0, 0);
    if (heading() > 0 ? x > kInsectGoneRight : x < kInsectGoneLeft) destroy();
}

}  // namespace game29
