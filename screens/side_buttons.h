// The menu's side buttons: sound, share (two), rate, exit, the reset of the
// match totals, the two total displays and the short-lived confirm button.
#pragma once

#include <string>

#include "runtime/api.h"

// What the icon buttons share: they do nothing while the rate prompt is open;
// where they have a pressed look a press squeezes them to 0.9 with a click.
struct MenuIconButton : zr::Entity {
    bool pressed_look = true;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
    virtual void pressed() {}
    virtual void released() {}
};

struct obj_boton_sonido : MenuIconButton {
    ZR_ENTITY(obj_boton_sonido, MenuIconButton)
    void on_create() override { show_state(); }
    void on_step() override { show_state(); }
    void show_state();
    void released() override;
};

// Opens the share sheet with the invitation text in the device language.
struct ShareButton : MenuIconButton {
    int icon = 2;
    void on_create() override;
    void released() override;
};

struct obj_boton_share : ShareButton {
    ZR_ENTITY(obj_boton_share, ShareButton)
};

// The second share button: the same, with its own icon.
struct obj_boton_face : ShareButton {
    ZR_ENTITY(obj_boton_face, ShareButton)
    obj_boton_face() { icon = 3; }
};

struct obj_boton_rate : MenuIconButton {
    ZR_ENTITY(obj_boton_rate, MenuIconButton)
    void on_create() override;
    void released() override;
};

struct obj_boton_salir : MenuIconButton {
    ZR_ENTITY(obj_boton_salir, MenuIconButton)
    obj_boton_salir() { pressed_look = false; }
    void on_create() override;
    void pressed() override;
    void released() override;
};

struct obj_0a0 : MenuIconButton {
    ZR_ENTITY(obj_0a0, MenuIconButton)
    obj_0a0() { pressed_look = false; }
    void on_create() override;
    void pressed() override;
};

// The one-player switch: the computer plays blue. A tap turns it on at the
// easy level, the next taps go to fair, hard and off again; the icon shows
// the level. The choice is saved at once in the preferences file.
struct obj_boton_bot : MenuIconButton {
    ZR_ENTITY(obj_boton_bot, MenuIconButton)
    void on_create() override { show_state(); }
    void on_step() override { show_state(); }
    void show_state();
    void released() override;
};

// A match total: red or blue. Tapping it offers the confirm button.
struct TotalDisplay : zr::Entity {
    void on_draw() override;
    void on_pointer_released() override;
    virtual double total() const = 0;
};

struct obj_indicadorglobalrojo : TotalDisplay {
    ZR_ENTITY(obj_indicadorglobalrojo, TotalDisplay)
    void on_create() override;
    double total() const override;
};

struct obj_inidicaorglobalazul : TotalDisplay {
    ZR_ENTITY(obj_inidicaorglobalazul, TotalDisplay)
    void on_create() override;
    double total() const override;
};

// Zeroes both totals when tapped within one second of appearing.
struct obj_reset : zr::Entity {
    ZR_ENTITY(obj_reset, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
    void on_pointer_pressed() override;
    void on_draw() override;
};

// A short note on screen ("link copied"), where sharing goes to the clipboard.
struct obj_aviso_ozz : zr::Entity {
    ZR_ENTITY(obj_aviso_ozz, zr::Entity)
    std::string texto;
    int vida = 0;
    ZR_VARS(texto, vida)
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

namespace screens {

// The invitation text of the share buttons, in the device language.
std::string share_text();

}  // namespace screens
