// The main menu's roulette: the play button and the five picture windows.
#pragma once

#include "runtime/api.h"

// Play button: one release sets the reel spinning; ticks come further and
// further apart until the reel stops, the side windows turn to the chosen
// game one by one, and the game's room opens.
struct obj_play_ozz : zr::Entity {
    ZR_ENTITY(obj_play_ozz, zr::Entity)
    int presionado = 0;           // 1 once released on: the spin has started
    int correr = 1;               // 1 while the reel spins
    int elegido = 0;              // 1 once the reveal is scheduled
    double variablealarma = 0.1;  // growing part of the interval between ticks
    ZR_VARS(presionado, correr, elegido, variablealarma)

    void on_create() override;
    void on_pointer_pressed() override;
    void on_pointer_released() override;
    void on_pointer_left() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_key_pressed(int key) override;
    void on_draw() override;
};

// One picture per game (picture k - 1 for game k), wrapping around 0..43.
int picture_of(int n);

// What every picture window shares: the picture sprite, a pop flash when a
// side window is turned to the chosen game.
struct RouletteWindow : zr::Entity {
    double flash = 0;   // pop flash, 1 -> 0
    double slide = 0;   // the picture slides in from the right when it changes
    double shown = -1;  // the picture of the last frame
    void on_end_step() override;
    void on_draw() override;
    // Inside the golden frame, whose opening the picture fills exactly: a new
    // picture pops in place instead of sliding under the frame.
    virtual bool framed() const { return false; }
};

struct obj_cuadro3 : RouletteWindow {
    ZR_ENTITY(obj_cuadro3, RouletteWindow)
    void on_create() override;
    void on_step() override;
    bool framed() const override { return true; }
};

// A side window follows the game number until it is given its final picture.
struct SideWindow : RouletteWindow {
    int desactivar = 0;
    int offset = 0;  // picture relative to the chosen game's
    void vars(zr::VarVisitor& v) override { v.visit("desactivar", desactivar); }
    void follow();
    void on_step() override;
    void reveal(int picture);
};

struct obj_cuadro1 : SideWindow {
    ZR_ENTITY(obj_cuadro1, SideWindow)
    obj_cuadro1() { offset = -2; }
};
struct obj_cuadro2 : SideWindow {
    ZR_ENTITY(obj_cuadro2, SideWindow)
    obj_cuadro2() { offset = -1; }
};
struct obj_cuadro4 : SideWindow {
    ZR_ENTITY(obj_cuadro4, SideWindow)
    obj_cuadro4() { offset = 1; }
};
struct obj_cuadro5 : SideWindow {
    ZR_ENTITY(obj_cuadro5, SideWindow)
    obj_cuadro5() { offset = 2; }
};
