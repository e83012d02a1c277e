// The two menu rooms: the roulette, and the grid of all games.
#include "screens/menu_rooms.h"

#include "kit/shared.h"
#include "screens/game_rooms.h"
#include "screens/menu.h"

namespace {

// At this scale the 728 px picture is 400.4 px wide, so starting at 640 - 200.2 centres it on x
// 640.
constexpr double kBannerScale = 0.55;
constexpr double kThumbScale = 0.4;
constexpr int kGridColumns = 11;
// With 44 games in 11 columns the grid has four rows, its places running from x 100 to 1180 and
// from y 232 to 574. A change in the number of games or columns needs these steps checked again.
constexpr double kGridLeft = 100, kGridTop = 232, kGridStep = 108, kGridRowStep = 114;

}  // namespace

ZR_ROOM(room0_ozz) {
    r.fps = 60;
    r.background = 0x2B2250;
    r.background_sprite = "spr_fondo_ozz";
    r.physics.enabled = false;

    // The banner's stand-in picture is 728 x 90, drawn from its top-left corner.
    r.place("obj_banner", 640 - 364 * kBannerScale, 0).scale(kBannerScale, kBannerScale);
    r.place("obj_titulo_ozz", 640, 154).scale(0.8, 0.8);

    // The roulette: the centre window spawns the four side windows.
    r.place("obj_mascara_oro", 640, 352);
    // The picture window shares its centre with the golden frame, so the two must move together.
    // The side windows have their own fixed positions in the roulette code.
    r.place("obj_cuadro3", 640, 352);
    // Only the first pair names its type; the braced pairs after it are converted to that type.
    for (auto [x, y] : {std::pair{496.0, 208.0},
                        {784.0, 208.0},
                        {496.0, 496.0},
                        {784.0, 496.0},
                        {640.0, 196.0},
                        {640.0, 508.0},
                        {386.0, 126.0},
                        {894.0, 126.0}})
        r.place("obj_creador_brillo", x, y);
    r.place("obj_play_ozz", 640, 614);

    // Match totals beside the play button, clear of the rate prompt's answers.
    r.place("obj_indicadorglobalrojo", 150, 628);
    r.place("obj_inidicaorglobalazul", 1130, 628);
    // Side buttons along the top, either side of the banner.
    r.place("obj_boton_salir", 58, 62);
    r.place("obj_todos_ozz", 166, 62);
    r.place("obj_0a0", 274, 62);
    r.place("obj_boton_bot", 382, 62);
    r.place("obj_boton_share", 898, 62);
    r.place("obj_boton_face", 1006, 62);
    r.place("obj_boton_rate", 1114, 62);
    r.place("obj_boton_sonido", 1222, 62);

    r.place("obj_control_conf_ozz", 0, 0);
}

ZR_ROOM(room1_ozz) {
    r.background = 0x2B2250;
    r.background_sprite = "spr_fondo_todos";
    r.physics.enabled = false;

    r.place("obj_volver_ozz", 64, 62);
    r.place("obj_titulo_ozz", 640, 96).scale(0.7, 0.7);
    for (int g = 1; g <= screens::kGames; ++g) {
        const int i = g - 1;
        // The remainder gives the column and the whole quotient the row. Game 13 has i = 12, so
        // column 1 and row 1, at x 208, y 346.
        r.place("obj_miniatura_ozz", kGridLeft + (i % kGridColumns) * kGridStep,
                kGridTop + (i / kGridColumns) * kGridRowStep)
            .var("juego", g)
            .scale(kThumbScale, kThumbScale);
    }
}

// ---- grid pictures ----------------------------------------------------------------------------

ZR_DEFINE(obj_miniatura_ozz) {
    t.sprite = "spr_juegos";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_miniatura_ozz::on_create() {
    // juego must already hold the number given in the room's placement, since the picture is
    // chosen once, here.
    frame = picture_of(juego - 1);
}

void obj_miniatura_ozz::on_pointer_pressed() {
    if (elegido) return;
    // Sizes are set from kThumbScale, not multiplied onto the current scale, so repeated presses
    // do not shrink the picture further: it is 0.36 each time.
    xscale = yscale = kThumbScale * 0.9;
    kit::sfx("snd_click");
}

void obj_miniatura_ozz::on_pointer_left() {
    xscale = yscale = kThumbScale;
}

void obj_miniatura_ozz::on_pointer_released() {
    // The size is restored before the elegido test, so a picture already chosen does not stay
    // shrunk.
    xscale = yscale = kThumbScale;
    if (elegido) return;
    // The room changes only at the end of the frame, so this latch keeps a second release from
    // playing the sound and picking a room again.
    elegido = 1;
    // The roulette reads the same global, so its centre window shows this game on return if the
    // number has not changed meanwhile.
    zr::global("jue") = juego;
    kit::sfx("snd_iniciopb");
    screens::goto_game(juego);
}

void obj_miniatura_ozz::on_draw() {
    // The shadow is drawn first so that the picture covers all but its offset edge.
    zr::draw_sprite_ext("spr_cuadro_sombra", 0, x + 4, y + 6, xscale, yscale, 0, 0xFFFFFF, 1);
    draw_self();
}

// ---- the way in
// ----------------------------------------------------------------------------------

ZR_DEFINE(obj_todos_ozz) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_todos_ozz::on_create() {
    // The base runs first so that the frame set below is the one that stays.
    rom_goto_nxt::on_create();
    frame = 8;
}

// ---- back button
// ---------------------------------------------------------------------------------

ZR_DEFINE(obj_volver_ozz) {
    t.sprite = "spr_iconos_ozz";
    t.depth = -30;
}

void obj_volver_ozz::on_create() {
    anim_speed = 0;
    frame = 7;
}

void obj_volver_ozz::on_pointer_pressed() {
    xscale = yscale = 0.9;
    kit::sfx("snd_click");
}

void obj_volver_ozz::on_pointer_left() {
    xscale = yscale = 1;
}

// The room change waits for the release; a press only shrinks the button, and sliding off restores
// its size without leaving the room.
void obj_volver_ozz::on_pointer_released() {
    xscale = yscale = 1;
    zr::room_goto("room0_ozz");
}
