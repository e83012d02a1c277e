// The hold buttons of game 40: no game action of their own (the torso kicks
// and the heads lift on the keys); red's throws the sparkles over the night
// arena.
#include "games/game40/game40.h"
#include "kit/particle_types.h"

namespace game40 {

namespace {

constexpr const char* kNightRoom = "room_juego40_2";

}  // namespace

void obj_boton1j40::on_button_create() {
    if (zr::room() == kNightRoom) set_timer(0, kSparkleFirst);
}

void obj_boton1j40::on_timer(int n) {
    if (n != 0 || kit::match_over() || zr::room() != kNightRoom) return;
    zr::spawn<obj_brillo>(zr::random_range(kSparkleX0, kSparkleX1),
                          zr::random_range(kSparkleY0, kSparkleY1));
    set_timer(0, zr::random_range(kSparkleMin, kSparkleMax));
}

ZR_DEFINE(obj_boton1j40) {}
ZR_DEFINE(obj_boton2j40) {}

}  // namespace game40
