// The two-step rate prompt of the twentieth menu visit.
#pragma once

#include "runtime/api.h"

// The prompt is drawn in the GUI layer, above the menu's confetti (which falls
// there too), by depth: panel, card, answers.
struct RatePromptPart : zr::Entity {
    void on_draw() override {}
    void on_draw_gui() override { draw_self(); }
};

// The prompt card: frame 0 asks the first question, frame 1 the second.
// State in the global `estadorate`: 0 first question, 1 second, 2 closing.
struct obj_cartel_rate : RatePromptPart {
    ZR_ENTITY(obj_cartel_rate, RatePromptPart)
    void on_create() override;
    void on_step() override;
};

// The dark panel behind the prompt.
struct obj_fondo_rate : RatePromptPart {
    ZR_ENTITY(obj_fondo_rate, RatePromptPart)
    void on_create() override;
    void on_step() override;
};

struct obj_sirate : RatePromptPart {
    ZR_ENTITY(obj_sirate, RatePromptPart)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
};

struct obj_norate : RatePromptPart {
    ZR_ENTITY(obj_norate, RatePromptPart)
    void on_step() override;
    void on_pointer_pressed() override;
    void on_pointer_left() override;
    void on_pointer_released() override;
};
