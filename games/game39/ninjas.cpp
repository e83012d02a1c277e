// The ninjas, drawn from parts: the monkey on the shoulder jitters, the eyes
// turn fiercer as the chops add up. Blue's ninja faces the other way.
#include "games/game39/game39.h"

namespace game39 {

namespace {

void define_ninja(zr::TypeInfo& t) {
    t.sprite = "spr_ninja_39";
    t.anim_speed = 0;
    t.depth = 0;
}

}  // namespace

ZR_DEFINE(obj_ninja1_39) {
    define_ninja(t);
}
ZR_DEFINE(obj_ninja2_39) {
    define_ninja(t);
}

void Ninja::on_step() {
    rota = zr::irandom_range(-kJitter, kJitter);
    const int d = chops(side());
    ojos = 0;
    for (int step : kEyeSteps)
        if (d >= step) ++ojos;
}

void Ninja::on_draw() {
    const double m = side() == 1 ? 1 : -1;  // blue's parts mirrored
    const int colour = side() - 1;
    auto part = [&](const char* sprite, int sub, double dx, double dy, double angle = 0) {
        zr::draw_sprite_ext(sprite, sub, x + m * dx, y + dy, m, 1, m * angle, 0xFFFFFF, 1);
    };
    zr::draw_sprite_ext("spr_sombra_39", 0, x, y + 118, 1, 1, 0, 0xFFFFFF, 1);
    part("spr_piel_39", 0, 13, -60);
    part("spr_monos_39", colour, -52, -122, rota);
    part("spr_ojos_39", ojos, 14, -53);
    part("spr_ninja_39", 0, 0, 0);
    part("spr_vinchas_39", colour, 15, -101);
    part("spr_bandas_39", colour, 11, 42);
}

}  // namespace game39
