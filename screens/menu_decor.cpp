/*
 * Animates the menu's ornaments and drives the ad banner. Two invisible entities act as sources:
 * one spawns a sparkle each time its timer fires, the other releases confetti in two waves. The
 * spawned pieces pick random looks on creation, then fade by lowering alpha each step and destroy
 * themselves at zero. The title moves only in its drawing, and the banner outlives room changes,
 * so it checks the current room itself.
 */
#include "screens/menu_decor.h"

#include <cmath>

#include "screens/links.h"
#include "shell/build_settings.h"

namespace {

// Shower: a first wave over the upper screen, a second from above 15 frames on.
constexpr int kFirstWave = 20;
constexpr int kSecondWave = 25;
constexpr int kSecondWaveFrames = 15;
constexpr int kConfettiPictures = 11;

}  // namespace

ZR_DEFINE(obj_mascara_oro) {
    t.sprite = "spr_mascara_oro";
    t.depth = -15;
}

// ---- sparkles ---------------------------------------------------------------------------

ZR_DEFINE(obj_creador_brillo) {
    t.visible = false;
}

void obj_creador_brillo::on_create() {
    set_timer(0, zr::random_range(50, 400));
}

void obj_creador_brillo::on_timer(int n) {
    if (n != 0) return;
    zr::spawn<obj_brillar>(x + zr::random_range(-8, 8), y + zr::random_range(-8, 8));
    // Setting the timer again draws a fresh wait for each sparkle; without it the source would
    // stop after this one.
    set_timer(0, zr::random_range(50, 400));
}

ZR_DEFINE(obj_brillar) {
    t.sprite = "spr_brillo_ozz";
    t.depth = -16;
}

void obj_brillar::on_create() {
    anim_speed = 0;
    xscale = yscale = zr::random_range(0.01, 0.7);
}

void obj_brillar::on_step() {
    // From full alpha a sparkle lasts about 20 steps.
    alpha -= 0.05;
    if (alpha <= 0) destroy();
}

// ---- confetti shower ---------------------------------------------------------------------------

ZR_DEFINE(obj_control_conf_ozz) {
    t.visible = false;
}

void obj_control_conf_ozz::on_create() {
    for (int i = 0; i < kFirstWave; ++i)
        zr::spawn<obj_part_ozz>(zr::random_range(0, 1280), zr::random_range(-40, 200));
    // The first wave starts partly on screen, so confetti shows at once; the second starts at y 0
    // or higher up and falls in.
    set_timer(0, kSecondWaveFrames);
}

void obj_control_conf_ozz::on_timer(int n) {
    if (n != 0) return;
    for (int i = 0; i < kSecondWave; ++i)
        zr::spawn<obj_part_ozz>(zr::random_range(0, 1280), zr::random_range(-150, 0));
}

ZR_DEFINE(obj_part_ozz) {
    t.sprite = "spr_part_ozz";
    t.depth = -40;
}

void obj_part_ozz::on_create() {
    anim_speed = 0;
    // Rounding down turns the range 0 to 11 into whole pictures 0 to 10; the next line catches a
    // draw of exactly 11.
    frame = std::floor(zr::random_range(0, kConfettiPictures));
    if (frame >= kConfettiPictures) frame = kConfettiPictures - 1;
    // Width and height are drawn separately, so a piece may be stretched, such as 1.3 by 0.3.
    xscale = zr::choose({1.3, 1.0, 0.3, 0.5, 0.8});
    yscale = zr::choose({1.3, 1.0, 0.3, 0.5, 0.8});
    hspeed = zr::choose({-0.5, 0.3, 1.0});
    rotar = zr::choose({10.0, 4.0, 8.0, 5.0, 2.0, 1.0});
    vel_fall = zr::choose({25.0, 10.0, 8.0, 6.0, 16.0});
    desaparecer = zr::choose({30.0, 50.0, 60.0});
}

void obj_part_ozz::on_step() {
    angle += rotar;
    desaparecer -= 1;
    vspeed = vel_fall;
    // With desaparecer at 30, fading begins on step 30 and takes 34 steps from alpha 1, so the
    // piece goes on step 63.
    if (desaparecer <= 0) alpha -= 0.03;
    if (alpha <= 0) destroy();
}

// ---- title
// ---------------------------------------------------------------------------------------

ZR_DEFINE(obj_titulo_ozz) {
    t.sprite = "spr_logo_ozz";
    t.anim_speed = 0;
    t.depth = -12;
}

void obj_titulo_ozz::on_draw() {
    const double t = static_cast<double>(zr::frame_number());
    // The bob repeats about every 126 frames and the tilt about every 203, so the two drift apart
    // and the motion does not look like a short loop.
    const double bob = 4 * std::sin(t * 0.05);
    zr::draw_sprite_ext(sprite(), 0, x, y + bob, xscale, yscale, 1.5 * std::sin(t * 0.031), blend,
                        alpha);
}

// ---- ad banner
// -------------------------------------------------------------------------------------

ZR_DEFINE(obj_banner) {
    t.sprite = "spr_banner";
    t.persistent = true;
    t.anim_speed = 0;
    t.depth = -200;
}

void obj_banner::on_create() {
    depth = -200;
    // With ads off no ad call is made here or in on_step(), but on_draw() still shows the picture.
    if (!shell::kAds) return;
    zr::ads_banner_add(x, y, screens::kBannerSize);
    zr::ads_banner_move(x, y);
}

void obj_banner::on_step() {
    if (!shell::kAds) return;
    // The entity persists into the game rooms, so the ad has to be hidden there on every step.
    if (zr::room() == "room0_ozz")
        zr::ads_banner_show();
    else
        zr::ads_banner_hide();
    // Half the leftover width centres the ad: a display 1080 wide and an ad 320 wide give x 380.
    zr::ads_banner_move((zr::display_width() - zr::ads_banner_width()) / 2, 0);
}

void obj_banner::on_draw() {
    if (zr::room() == "room0_ozz") draw_self();
}
