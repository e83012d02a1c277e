// The food: bitten by the eating stages, bobbing on the grass.
#include <cmath>

#include "games/game04/game04.h"
#include "kit/shared.h"

namespace game04 {

namespace {

// A touch handler of the food for one eating stage (not for the base type, so
// the last stage neither collides with the food nor makes it crunch).
template <class Stage>
void bite_by(zr::TypeInfo& t) {
    t.touches.push_back({&Stage::type_info, [](zr::Entity& self, zr::Entity& other) {
                             static_cast<obj_comidaj4&>(self).touch_eater(
                                 static_cast<obj_padrecolisionador&>(other));
                         }});
}

}  // namespace

ZR_DEFINE(obj_comidaj4) {
    t.sprite = "spr_comidaj4";
    t.depth = 10;  // lies on the floor, under the creatures
    t.anim_speed = 0;
    t.mask = zr::Shape::circle(0, 0, kFoodRadius);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
    bite_by<obj_jugador1j4>(t);
    bite_by<obj_jugador1j4_1>(t);
    bite_by<obj_jugador1j4_2>(t);
    bite_by<obj_jugador1j4_3>(t);
    bite_by<obj_jugador1j4_4>(t);
    bite_by<obj_jugador2j4>(t);
    bite_by<obj_jugador2j4_1>(t);
    bite_by<obj_jugador2j4_2>(t);
    bite_by<obj_jugador2j4_3>(t);
    bite_by<obj_jugador2j4_4>(t);
}

void obj_comidaj4::on_create() {
    // The first food of a match comes silently.
    if (kScores.of(1) != 0 || kScores.of(2) != 0) kit::sfx("snd_obst1");
}

void obj_comidaj4::on_step() {
    ++age;
}

void obj_comidaj4::touch_eater(obj_padrecolisionador& /*eater*/) {
    if (last_crunch == zr::frame_number()) return;
    last_crunch = zr::frame_number();
    kit::sfx("snd_comerj4");
}

void obj_comidaj4::on_draw() {
    // Pops in, then bobs gently so it catches the eye.
    double pop = 1;
    if (age < 12) {  // ease out with a little overshoot
        const double u = age / 12.0 - 1;
        pop = 1 + 2.7 * u * u * u + 1.7 * u * u;
    }
    const double height = 1 + std::sin(age * 0.08);  // 0..2, as its shadow
    zr::draw_sprite_ext(sprite(), 0, x, y - 2 - 3 * height, pop, pop, 6 * std::sin(age * 0.05),
                        blend, alpha);
}

}  // namespace game04
