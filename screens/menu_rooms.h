// The second menu room: every game's picture in a grid, to open one directly.
#pragma once

#include "runtime/api.h"
#include "shell/privacy.h"

struct obj_miniatura_ozz : zr::Entity {
    ZR_ENTITY(obj_miniatura_ozz, zr::Entity)
    int juego = 1;    // the game this picture opens
    int elegido = 0;  // 1 once tapped: the room is on its way
    ZR_VARS(juego, elegido)
    void on_create() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
    void on_draw() override;
};

// Back to the main menu.
struct obj_volver_ozz : zr::Entity {
    ZR_ENTITY(obj_volver_ozz, zr::Entity)
    void on_create() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
};

// The menu's way into the grid of all games: the next-room button with the
// menu's own icon.
struct obj_todos_ozz : rom_goto_nxt {
    ZR_ENTITY(obj_todos_ozz, rom_goto_nxt)
    void on_create() override;
};
