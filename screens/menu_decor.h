// The menu's decoration: the golden frame, sparkles, the confetti shower and
// the title, and the ad banner.
#pragma once

#include "runtime/api.h"

struct obj_mascara_oro : zr::Entity {
    ZR_ENTITY(obj_mascara_oro, zr::Entity)
    void on_create() override { anim_speed = 0; }
};

// A sparkle source: one sparkle every 50 to 400 frames, near itself.
struct obj_creador_brillo : zr::Entity {
    ZR_ENTITY(obj_creador_brillo, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct obj_brillar : zr::Entity {
    ZR_ENTITY(obj_brillar, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// The confetti shower that greets every visit to the menu.
struct obj_control_conf_ozz : zr::Entity {
    ZR_ENTITY(obj_control_conf_ozz, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

// One piece of the shower, drawn in the GUI layer.
struct obj_part_ozz : zr::Entity {
    ZR_ENTITY(obj_part_ozz, zr::Entity)
    double rotar = 0;        // spin, degrees per frame
    double vel_fall = 0;     // fall speed, pixels per frame
    double desaparecer = 0;  // frames before it fades
    ZR_VARS(rotar, vel_fall, desaparecer)
    void on_create() override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }
};

// The game's name above the roulette; it bobs gently.
struct obj_titulo_ozz : zr::Entity {
    ZR_ENTITY(obj_titulo_ozz, zr::Entity)
    void on_draw() override;
};

// The ad banner: persistent. The ad itself is a phone service shown in the
// menu only; the entity draws a stand-in picture in the menu.
struct obj_banner : zr::Entity {
    ZR_ENTITY(obj_banner, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};
