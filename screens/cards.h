// First-play instruction cards. Twelve games explain themselves with a picture
// card the first two times: the game's player-1 button calls show_card() when
// it is created, and the game holds back while its card exists.
#pragma once

#include "runtime/api.h"

// What every card does: it picks its language picture, counts itself, stays
// for its hold time, then fades out over 67 frames. Drawn in the GUI layer, so
// it sits at the centre of the screen above the arena and the buttons in
// every arena, with or without a camera.
struct InstructionCard : zr::Entity {
    int game = 0;
    int reducir = 0;  // 1 once the card fades
    void vars(zr::VarVisitor& v) override { v.visit("reducir", reducir); }
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
};

#define SCREENS_CARD_TYPE(NAME, GAME)    \
    struct NAME : InstructionCard {      \
        ZR_ENTITY(NAME, InstructionCard) \
        NAME() { game = GAME; }          \
    }

SCREENS_CARD_TYPE(obj_cartelduelo, 10);
SCREENS_CARD_TYPE(obj_cartelhombrevela, 12);
SCREENS_CARD_TYPE(obj_cartelchocones, 20);
SCREENS_CARD_TYPE(obj_cartelduelo_new, 22);
SCREENS_CARD_TYPE(obj_cartelduelo26, 26);
SCREENS_CARD_TYPE(obj_cartelglobos, 27);
SCREENS_CARD_TYPE(obj_cartelrockets, 28);
// Game 32's card also goes at the first tap anywhere.
struct obj_cartelbotes : InstructionCard {
    ZR_ENTITY(obj_cartelbotes, InstructionCard)
    obj_cartelbotes() { game = 32; }
    void on_pointer_pressed_anywhere() override { destroy(); }
};
SCREENS_CARD_TYPE(obj_cartelbox, 36);
SCREENS_CARD_TYPE(obj_cartelninjas, 39);
SCREENS_CARD_TYPE(obj_carteljirafa41, 41);
SCREENS_CARD_TYPE(obj_cartelgangsters, 44);

#undef SCREENS_CARD_TYPE

namespace screens {

// Spawns game N's card if the game has one, its counter is below 2 and the
// card's condition on the game's score holds. Returns the card or nullptr.
InstructionCard* show_card(int game);

// The game's card while it is on screen, else nullptr.
InstructionCard* card_of(int game);

}  // namespace screens
