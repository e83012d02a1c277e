// The hold buttons: held, the boat pushes; a press starts the side's water
// loop with a splash and a release stops it with another. A press also
// takes the card away, as any tap does. Red's button shows the card, keeps
// the castaways coming and sends the clouds and streaks.
#include <cmath>

#include "games/game32/game32.h"
#include "kit/shared.h"
#include "screens/cards.h"

namespace game32 {

namespace {

constexpr kit::BySide<const char*> kLoop{"snd_enelagua", "snd_enelagua2"};

void water_sound(const char* name, bool loop = false) {
    if (kit::sound_on()) zr::play_sound(name, loop, kWaterGain);
}

int cloud_frames() {
    return zr::choose({240, 480, 960});
}

}  // namespace

const char* water_loop(int side) {
    return kLoop[side];
}

void stop_water_loops() {
    for (int side : {1, 2})
        if (zr::sound_playing(kLoop[side])) zr::stop_sound(kLoop[side]);
}

template <int Side>
void PaddleButton<Side>::on_hold() {
    if (game20::Ship* boat = this->player()) boat->avanzando = 1;
}

template <int Side>
void PaddleButton<Side>::on_press() {
    if (InstructionCard* card = screens::card_of(32)) card->destroy();
    if (kit::sound_on() && !kit::match_over()) {
        water_sound(kLoop[Side], true);
        water_sound("snd_splash");
    }
}

template <int Side>
void PaddleButton<Side>::on_release() {
    if (game20::Ship* boat = this->player()) boat->avanzando = 0;
    if (zr::sound_playing(kLoop[Side])) {
        zr::stop_sound(kLoop[Side]);
        water_sound("snd_splash");
    }
}

template struct PaddleButton<1>;
template struct PaddleButton<2>;

ZR_DEFINE(obj_boton1j32) {}
ZR_DEFINE(obj_boton2j32) {}

void obj_boton1j32::on_button_create() {
    screens::show_card(32);
    set_timer(0, cloud_frames());
    set_timer(1, zr::irandom_range(kStreakMin, kStreakMax));
}

// Two castaways always in the water, each on a spot drawn at random where
// this button's own shape would touch nothing solid.
void obj_boton1j32::on_button_step() {
    if (zr::physics_paused()) return;  // nothing new once the match is won
    const double sx = zr::random_range(kCastawayX0, kCastawayX1);
    const double sy = zr::random_range(kCastawayY0, kCastawayY1);
    if (zr::count<obj_hombrecito_new>() < kCastaways && zr::place_free(*this, sx, sy))
        zr::spawn<obj_hombrecito_new>(sx, sy);
}

void obj_boton1j32::on_timer(int n) {
    if (n == 0) {
        zr::spawn<obj_nubebotes>(kDriftStartX, zr::choose({64.0, 208.0, 352.0, 496.0}));
        set_timer(0, cloud_frames());
    } else if (n == 1) {
        zr::spawn<obj_rayita>(kDriftStartX, zr::random_range(kStreakY0, kStreakY1));
        set_timer(1, zr::irandom_range(kStreakMin, kStreakMax));
    }
}

// A hold that outlasts the room (the back key, the next game) would leave
// its loop playing on in the next room.
void obj_boton1j32::on_button_room_end() {
    stop_water_loops();
}

}  // namespace game32
