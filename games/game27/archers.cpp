// The two archers: the duel's bow, held back while the card is up.
#include <cmath>
#include <vector>

#include "games/game27/game27.h"
#include "screens/cards.h"

namespace game27 {

namespace {

// Turns a held button into an arrow: holding raises the power and the bow's picture together, and
// the release spawns an arrow of the side's own type, launches it and resets both. The three
// button handlers do nothing while held_back() is true, but the bow keeps swinging. The side, 1 or
// 2, picks the sprites.
constexpr kit::BySide<const char*> kSprite{"spr_arquero1", "spr_arquero2"};
constexpr kit::BySide<const char*> kBow{"spr_arco1", "spr_arco2"};
constexpr kit::BySide<const char*> kBar{"spr_barrafzaarq_1", "spr_barrafuzaarq_2"};

void define_archer(zr::TypeInfo& t, int side) {
    // No body: arrows fly past the archers.
    t.sprite = kSprite[side];
    t.anim_speed = 0.2;
    t.depth = 0;
}

template <class T>
void cull_oldest() {
    std::vector<T*> mine = zr::all<T>();
    // Makes room for the arrow about to be spawned: with 30 in play, i = 0 passes (0 + 30 <= 30)
    // and one goes, leaving 29. Adding to i rather than subtracting from size() avoids unsigned
    // wraparound when there are few arrows.
    for (size_t i = 0; i + kMaxArrowsPerSide <= mine.size(); ++i) mine[i]->destroy();
}

}  // namespace

ZR_DEFINE(obj_arquero1_new) {
    define_archer(t, 1);
}
ZR_DEFINE(obj_arquero2_new) {
    define_archer(t, 2);
}

bool held_back() {
    return kit::match_over() || screens::card_of(27) != nullptr;
}

Archer* Archer::of_side(int side) {
    return side == 1 ? static_cast<Archer*>(zr::first<obj_arquero1_new>())
                     : static_cast<Archer*>(zr::first<obj_arquero2_new>());
}

void Archer::on_step() {
    swing(true);  // also under the overlay
}

void Archer::button_held() {
    if (held_back()) return;
    // Tested before adding, so the power can end above full by less than one step.
    if (fuerza < game15::kPowerFull) fuerza += game15::kPowerStep;
    if (cambiarsubim < game15::kDrawFull) cambiarsubim += kDrawStep;
    subim = static_cast<int>(std::lround(cambiarsubim));
}

void Archer::button_pressed() {
    if (!held_back()) kit::sfx("snd_estirar");
}

void Archer::button_released() {
    if (held_back()) return;
    cambiarsubim = 0;
    subim = 0;
    // Must run before fuerza is cleared, while the archer still holds the drawn power.
    shoot();
    fuerza = 0;
}

void Archer::shoot() {
    const zr::Vec2 at = arrow_spawn();
    zr::Entity* a = nullptr;
    if (side() == 1) {
        cull_oldest<obj_flecharoja_new>();
        a = zr::spawn<obj_flecharoja_new>(at.x, at.y);
    } else {
        cull_oldest<obj_flechaazul_new>();
        a = zr::spawn<obj_flechaazul_new>(at.x, at.y);
    }
    if (a) launch(*a);
}

void Archer::on_draw() {
    draw_self();
    const double bx = x + game15::kBarDx, by = y + game15::kBarDy;
    zr::draw_rect(bx - 3, by - 3, bx + game15::kPowerFull + 3, by + game15::kBarHeight + 3,
                  0x1E1B2E, 0.6);
    // The power doubles as the bar's width in pixels, so a full draw fills the frame.
    if (fuerza > 0) zr::draw_sprite_part(kBar[side()], 0, 0, 0, fuerza, game15::kBarHeight, bx, by);
    zr::draw_sprite_ext(kBow[side()], subim, x, y, 1, 1, rotacionarco, 0xFFFFFF, 1);
}

}  // namespace game27
