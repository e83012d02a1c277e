// Game 26, sweeping-sight showdown: two gunslingers face each other across
// the street. An aim marker sweeps over a strip with a yellow zone and a green
// one inside it; a press fires where the marker stands: green is a head shot
// (+2), yellow a body shot (+1), elsewhere a miss. The shot that would reach
// 5 kills the rival instead. Six-shot cylinders reload only when empty.
// This game also owns the large drifting cloud obj_nube_vik and the physics
// particle obj_particulaclasica that games 14, 16, 28, 29, 40 and 44 use.
#pragma once

#include "runtime/api.h"

namespace game26 {

// ---- tuning ------------------------------------------------------------------
// Large clouds: scale 0.5..1.3, 0.5..1.2 px a frame to the left, 70 %
// opaque, gone past x -200 (the 300 px picture is off screen by then).
constexpr double kVikScaleMin = 0.5, kVikScaleMax = 1.3;
constexpr double kVikSpeedMin = 0.5, kVikSpeedMax = 1.2;
constexpr double kVikAlpha = 0.7;
constexpr double kVikLeaveX = -200;

// Classic particles: a kick of 0.01 N s in a random direction, fading by
// 0.02 a frame (50 frames).
constexpr double kParticleKick = 0.01;
constexpr double kParticleFade = 0.02;

// Physics of the classic particle: a 5 px circle that weighs 0.004 kg at 50
// px per metre, and proportionally more at other scales, so the kick of 0.01
// N s throws it off at up to 2.5 m/s (about 2 px a frame) in every room, and
// it falls with the room's gravity. It collides with nothing; a little
// damping (0.5 per second) makes it hang before it drops.
constexpr double kParticleRadius = 5;        // px
constexpr double kParticleMassAt50 = 0.004;  // kg
constexpr double kParticleDamping = 0.5;     // per second

// ---- shared entity types -------------------------------------------------------

// A large cloud drifting left across the sky.
struct obj_nube_vik : zr::Entity {
    ZR_ENTITY(obj_nube_vik, zr::Entity)
    double velocidad = 1;  // px per frame to the left
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

// A physics particle (blood, debris): turned at random and kicked a little
// on creation, it fades away. The spawner gives it its sprite.
struct obj_particulaclasica : zr::Entity {
    ZR_ENTITY(obj_particulaclasica, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};

// n classic particles at random points inside e's box, all with `sprite`.
void particle_burst(int n, const zr::Entity& e, const char* sprite);
// n classic particles at (x, y) with `sprite`.
void particles_at(int n, double x, double y, const char* sprite);

}  // namespace game26
