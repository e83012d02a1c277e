// The arena of game 33: a beach between two sea walls under a wooden roof,
// the net on the tent in the middle, an arm in a slot by each of the tent's
// holes, and the two press buttons on the sand below. Entered at 60 frames a second (the games
// table sets it).
#include "games/game33/game33.h"
#include "kit/walls.h"

namespace game33 {

ZR_ROOM(room_juego33) {
    r.background = 0x8ED6FF;
    r.background_sprite = "spr_fondoj33";
    r.physics.pixels_per_metre = kPixelsPerMetre;
    r.physics.gravity_x = 0;
    r.physics.gravity_y = kGravity;

    r.place("obj_anclaj33", 640, 700);
    r.place("obj_arenaj33", 0, 0);
    // The roof (gold), the sea walls (red's, blue's) and the tent's pole
    // between the holes (plain).
    kit::place_box(r, "obj_paredj33", 0, -40, 1280, kCeiling).with_frame(3);
    kit::place_box(r, "obj_paredj33", 0, kCeiling, kWallInnerX, 720).with_frame(1);
    kit::place_box(r, "obj_paredj33", 1280 - kWallInnerX, kCeiling, 1280, 720).with_frame(2);
    kit::place_box(r, "obj_paredj33", kHoleInnerX, kTentPeakY + kTentThickness, 1280 - kHoleInnerX,
                   720);
    kit::place_box(r, "obj_zona1j33", kHoleX, kHoleFloor, kHoleInnerX, kHoleFloor + kZoneThickness);
    kit::place_box(r, "obj_zona2j33", 1280 - kHoleInnerX, kHoleFloor, 1280 - kHoleX,
                   kHoleFloor + kZoneThickness);
    r.place("obj_redj33", 640, kTentPeakY);

    r.place("obj_bzo1", kArmX[1], kArmTopY);
    r.place("obj_bzo2d", kArmX[2], kArmTopY);
    r.place("obj_bola", kServeX, kServeY);

    r.place("obj_button_blue", kButtonX[1], kButtonY);
    r.place("obj_button_red", kButtonX[2], kButtonY);
}

}  // namespace game33
