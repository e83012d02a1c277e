// The drifting clouds: a maker that sends one across the sky now and then,
// and the clouds themselves. Shared by the arenas of several games; the set
// of pictures depends on the room.
#include <array>

#include "games/game15/game15.h"

namespace game15 {

namespace {

bool starts_with(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// The room is one of game N's arenas: room_juegoN or room_juegoN_K.
bool room_of_game(const std::string& room, int n) {
    const std::string base = "room_juego" + std::to_string(n);
    return room == base || starts_with(room, (base + "_").c_str());
}

}  // namespace

int cloud_set(const std::string& room) {
    for (const char* r :
         {"room_juego14", "room_juego14_4", "room_juego14_6", "room_juego23", "room_juego35"})
        if (room == r) return 1;
    if (room_of_game(room, 26)) return 1;
    if (room_of_game(room, 15) || room_of_game(room, 27)) return 2;
    if (room == "room_juego21") return 3;
    return 0;
}

std::string cloud_sprite(int set) {
    return "spr_nuevasnubes" + std::to_string(set < 1 || set > 3 ? 2 : set);
}

ZR_DEFINE(obj_creadornubes) {
    t.visible = false;
}

void obj_creadornubes::on_create() {
    anim_speed = 0;
    const int set = cloud_set(zr::room());
    conjunto = set == 0 ? 2 : set;
    set_timer(0, kFirstCloud);
}

void obj_creadornubes::on_timer(int n) {
    if (n != 0 || kit::match_over()) return;
    const double cy = zr::random_range(kCloudYMin, kCloudYMax);
    if (zr::Entity* c = zr::spawn<obj_nuevasnubes>(kCloudEnterX, cy)) {
        c->set_sprite(cloud_sprite(conjunto));
        c->frame = zr::irandom(2);
    }
    set_timer(0, zr::random_range(kCloudGapMin, kCloudGapMax));
}

ZR_DEFINE(obj_nuevasnubes) {
    t.sprite = "spr_nuevasnubes2";
    t.anim_speed = 0;
    t.depth = 50;  // in the sky, behind the play
}

void obj_nuevasnubes::on_create() {
    anim_speed = 0;
    xscale = yscale = zr::random_range(kCloudScaleMin, kCloudScaleMax);
    const double slow = zr::room() == "room_juego11" ? 0.5 : 1;
    velocidad = zr::random_range(kCloudSpeedMin * slow, kCloudSpeedMax * slow);
    frame = zr::irandom(2);
    // A cloud placed in a layout takes its room's picture; elsewhere it keeps
    // its default.
    const std::string& room = zr::room();
    if (room == "room_juego14" || room == "room_juego14_4" || room == "room_juego14_6" ||
        room == "room_juego23")
        set_sprite(cloud_sprite(1));
    else if (room_of_game(room, 15))
        set_sprite(cloud_sprite(2));
    else if (room == "room_juego21")
        set_sprite(cloud_sprite(3));
}

void obj_nuevasnubes::on_step() {
    if (!kit::match_over()) x -= velocidad;
    if (x < kCloudLeaveX) destroy();
}

}  // namespace game15
