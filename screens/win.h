// The result overlay: spawned by the controller when a side reaches 5 points,
// with the winner in its frame (0 red, 1 blue). It freezes the arena under a
// dark panel, celebrates with confetti, shows the totals and leads on.
#pragma once

#include "runtime/api.h"

struct obj_win : zr::Entity {
    ZR_ENTITY(obj_win, zr::Entity)
    double unidadconfetti = 2;   // frames per 1/30 second
    double alarmaconfetti = 12;  // frames between two drizzles
    int confetti = 1;            // 1 while the drizzle repeats
    int ganador = 0;             // ids of the big and the small winner picture
    int ganadorchico = 0;
    ZR_VARS(unidadconfetti, alarmaconfetti, confetti, ganador, ganadorchico)

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_draw() override;
    void show_winner();
};

// The dark panel over the frozen arena; it shows a ready interstitial.
struct obj_fondo_alpha : zr::Entity {
    ZR_ENTITY(obj_fondo_alpha, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};

struct obj_win_grande : zr::Entity {
    ZR_ENTITY(obj_win_grande, zr::Entity)
    void on_create() override;
    void on_draw() override;
};

struct obj_winner_chico : zr::Entity {
    ZR_ENTITY(obj_winner_chico, zr::Entity)
};

// A match total of the overlay, on its badge.
struct ResultTotal : zr::Entity {
    void on_draw() override;
    virtual double total() const = 0;
};
struct obj_resultado_red : ResultTotal {
    ZR_ENTITY(obj_resultado_red, ResultTotal)
    double total() const override;
};
struct obj_resultado_blue : ResultTotal {
    ZR_ENTITY(obj_resultado_blue, ResultTotal)
    double total() const override;
};

// Five seconds without a touch lead back to the menu.
struct obj_home : zr::Entity {
    ZR_ENTITY(obj_home, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
    void on_pointer_released() override;
};

// The press look of the overlay's restart, next and promotion buttons.
struct OverlayButton : zr::Entity {
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
    virtual void released() = 0;
};

struct obj_restart : OverlayButton {
    ZR_ENTITY(obj_restart, OverlayButton)
    void released() override;
};

struct obj_siguiente : OverlayButton {
    ZR_ENTITY(obj_siguiente, OverlayButton)
    int tocado = 0;  // 1 once the game number was advanced
    ZR_VARS(tocado)
    void released() override;
    void on_timer(int n) override;
};

// A promotion button for another app, with sparkles around it.
struct PromoButton : OverlayButton {
    void on_step() override;
    void on_draw() override;
    void released() override;
    virtual const char* link() const = 0;
};
struct obj_promo_1 : PromoButton {
    ZR_ENTITY(obj_promo_1, PromoButton)
    const char* link() const override;
};
struct obj_promo_2 : PromoButton {
    ZR_ENTITY(obj_promo_2, PromoButton)
    const char* link() const override;
};

struct obj_brillopromo : zr::Entity {
    ZR_ENTITY(obj_brillopromo, zr::Entity)
    void on_create() override;
    void on_step() override;
};
