// The boats: the bumper ships' steering, game 8's wrap-around, the wake, the
// rescued castaways aboard and the shadow on the water.
#include <cmath>

#include "games/game32/game32.h"
#include "kit/shared.h"

namespace game32 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_bote1j32", "spr_bote2j32"};

// A boat seen from above, bow to the right: 92 px long, 44 px across.
const zr::Shape& hull() {
    static const zr::Shape s = zr::Shape::polygon(
        {{46, 0}, {28, -18}, {-36, -22}, {-44, -14}, {-44, 14}, {-36, 22}, {28, 18}});
    return s;
}

double area_m2(const zr::Shape& s) {
    double a = 0;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const zr::Vec2& p = s.points[i];
        const zr::Vec2& q = s.points[(i + 1) % s.points.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::abs(a) / 2 / (kPixelsPerMetre * kPixelsPerMetre);
}

// On top of what the bumper ship gives (its rocks, its bump with the other
// side, no double shot here): the boat's own hull, sprite and drag, and the
// shore that sends it round to the top.
void define_boat(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = -20;
    t.solid = true;  // no castaway falls in on a boat
    t.mask = zr::Shape::box(-44, -22, 46, 22);
    t.body = zr::BodyDef{.kind = zr::BodyKind::Dynamic,
                         .density = kBoatMass / area_m2(hull()),
                         .friction = 0.1,
                         .restitution = kBoatRestitution,
                         .linear_damping = kBoatDamping,
                         .angular_damping = kBoatAngularDamping,
                         .shapes = {hull()}};
    t.touch(&game08::Ship::touch_floor);
}

}  // namespace

ZR_DEFINE(obj_jugador1j8_new_new) {
    define_boat(t, 1);
}

ZR_DEFINE(obj_jugador2j8_new_new) {
    define_boat(t, 2);
}

// After the push and the speed limit of the bumper ship's frame: the wake,
// the castaways aboard, and, on red, the water loops' end under the overlay.
template <class ShipN>
void Boat<ShipN>::look() {
    if (this->avanzando == 1) zr::spawn<obj_circuloefecto>(this->x, this->y);
    const int rescued = static_cast<int>(kScores.of(this->side()));
    this->frame = rescued < kit::kWinningScore ? rescued : kRescuedPictures - 1;
    if (this->side() == 1) {
        this->anim_speed = this->avanzando == 1 ? kRedThrustAnim : 0;
        if (kit::match_over()) stop_water_loops();
    } else {
        this->anim_speed = 0;
    }
}

// The shadow first, as the boat lies, then the boat.
template <class ShipN>
void Boat<ShipN>::on_draw() {
    zr::draw_sprite_ext("spr_sombrabote", 0, this->x + kShadowDx, this->y + kShadowDy, this->xscale,
                        this->yscale, this->angle, 0xFFFFFF, 1);
    this->draw_self();
}

template struct Boat<game20::obj_jugador1j8_new>;
template struct Boat<game20::obj_jugador2j8_new>;

// ---- the shore --------------------------------------------------------------------

ZR_DEFINE(obj_bordej32) {
    t.sprite = "spr_bordej32";
    t.depth = 20;
}

}  // namespace game32
