// The two-step rate prompt of the twentieth menu visit.
#pragma once

#include "runtime/api.h"

// The prompt card: frame 0 asks the first question, frame 1 the second.
// State in the global `estadorate`: 0 first question, 1 second, 2 closing.
struct obj_cartel_rate : zr::Entity {
    ZR_ENTITY(obj_cartel_rate, zr::Entity)
    void on_create() override;
    void on_step() override;
};

// The dark panel behind the prompt.
struct obj_fondo_rate : zr::Entity {
    ZR_ENTITY(obj_fondo_rate, zr::Entity)
    void on_create() override;
    void on_step() override;
};

struct obj_sirate : zr::Entity {
    ZR_ENTITY(obj_sirate, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
};

struct obj_norate : zr::Entity {
    ZR_ENTITY(obj_norate, zr::Entity)
    void on_step() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
};
