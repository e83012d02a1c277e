// The six arenas: the same street layout under six skies. The gunslingers
// stand 540 px apart, the aim strip hangs over the middle of the street,
// each side's cylinder in its top corner.
#include "games/game15/game15.h"
#include "games/game26/game26.h"
#include "kit/hold_button.h"
#include "kit/walls.h"

namespace game26 {

namespace {

constexpr double kStreet = 530;  // top of the street, where the boots stand
constexpr double kRedX = 370, kBlueX = 910;
constexpr double kManY = 420;             // the chest, 110 px above the boots
constexpr double kStripY = 176;           // middle of the aim strip
constexpr double kStripLeft = 640 - 288;  // the marker's left end
constexpr double kCylinderX = 112, kCylinderY = 104;

void build(zr::RoomDef& r, const char* background) {
    r.background_sprite = background;
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_y = kGravity;

    kit::place_box(r, "obj_suelo26", -400, kStreet, 1680, 760);
    r.place("obj_creadornubes", 0, 0);
    r.place("obj_nuevasnubes", 250, 70);
    r.place("obj_nuevasnubes", 1060, 150);

    r.place("obj_smb", kRedX, kStreet + 2);
    r.place("obj_smb2", kBlueX, kStreet + 2);
    // Before the buttons: they read the card counter before the card raises it.
    r.place("obj_cow1", kRedX, kManY);
    r.place("obj_cow2", kBlueX, kManY);
    r.place("obj_tambor1", kCylinderX, kCylinderY);
    r.place("obj_tambor2", 1280 - kCylinderX, kCylinderY);

    r.place("obj_tablero26", 0, 0);
    r.place("obj_mira_amarillo", 640, kStripY);
    r.place("obj_mira_verde", 640, kStripY);
    r.place("obj_mira_normal", kStripLeft, kStripY);

    kit::place_hold_buttons(r, "obj_boton1j26", "obj_boton2j26");
}

}  // namespace

// Main street at noon: saloon and store fronts.
ZR_ROOM(room_juego26) {
    build(r, "spr_fondoj26_1");
}
// A red canyon at sunset.
ZR_ROOM(room_juego26_2) {
    build(r, "spr_fondoj26_2");
}
// The town by moonlight, lamps in the windows.
ZR_ROOM(room_juego26_3) {
    build(r, "spr_fondoj26_3");
}
// Open prairie: a windmill and a water tower.
ZR_ROOM(room_juego26_4) {
    build(r, "spr_fondoj26_4");
}
// High mesas under a big sky, where the large clouds pass.
ZR_ROOM(room_juego26_5) {
    build(r, "spr_fondoj26_5");
}
// A snowy frontier town.
ZR_ROOM(room_juego26_6) {
    build(r, "spr_fondoj26_6");
}

}  // namespace game26
