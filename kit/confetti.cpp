#include "kit/confetti.h"

#include "runtime/api.h"

namespace {

// The confetti type, as every room start sets it.
zr::ParticleType confetti_type() {
    zr::ParticleType t;
    t.sprite = "spr_confeti";  // one random piece each, not animated
    t.size_min = 0.4, t.size_max = 1, t.size_incr = 0;
    t.speed_min = 7, t.speed_max = 8, t.speed_incr = -0.3;
    t.dir_min = 0, t.dir_max = 360, t.dir_incr = 0, t.dir_wiggle = 30;
    t.gravity = 0.5, t.gravity_dir = 270;
    t.orient_min = 0, t.orient_max = 360, t.orient_incr = 0, t.orient_wiggle = 45;
    t.orient_relative = false;
    t.life_min = 100, t.life_max = 360;
    return t;
}

int handle(const char* name) {
    return zr::global(name).as_int();
}

void destroy_system() {
    zr::part_system_destroy(handle("particles"));
    zr::global("particles") = 0;
}

// A fresh system and type for the room now running.
void build_system() {
    destroy_system();
    zr::part_type_destroy(handle("partTypeConfetti"));
    const int sys = zr::part_system_create();
    zr::part_system_depth(sys, kit::kConfettiDepth);
    zr::global("particles") = sys;
    zr::global("partTypeConfetti") = zr::part_type_create(confetti_type());
}

// The room's system; a run that never placed the controller gets one now.
int system_now() {
    if (!zr::part_system_exists(handle("particles"))) {
        if (!zr::exists<DemoControl>()) zr::spawn<DemoControl>(0, 0);
        if (!zr::part_system_exists(handle("particles"))) build_system();
    }
    return handle("particles");
}

void shower(double cx, double cy, int per_point) {
    const int sys = system_now();
    const double left = cx - 640, top = cy - 360;
    for (int i = 0; i < kit::kConfettiPoints; ++i)
        zr::part_particles_create(sys, left + i * kit::kConfettiSpacing, top - kit::kConfettiAbove,
                                  handle("partTypeConfetti"), per_point);
}

}  // namespace

void DemoControl::on_create() {
    build_system();
}
// Each room gets its own system: the last one went at room end. One that an
// entity of this room already asked for while the room was being created is
// this room's and stays.
void DemoControl::on_room_start() {
    if (!zr::part_system_exists(handle("particles"))) build_system();
}
void DemoControl::on_room_end() {
    destroy_system();
}
void DemoControl::on_game_end() {
    destroy_system();
}
void DemoControl::on_destroy() {
    destroy_system();
}

ZR_DEFINE(DemoControl) {
    t.persistent = true;
    t.visible = false;
}

void kit::confetti_burst(double cx, double cy) {
    shower(cx, cy, kBurstPerPoint);
}
void kit::confetti_drizzle(double cx, double cy) {
    shower(cx, cy, kDrizzlePerPoint);
}
int kit::confetti_count() {
    return zr::part_particles_count(handle("particles"));
}
