/*
 * Decides whether a game's instruction card may appear and runs the card until it is gone.
 * show_card() passes the table entry through its checks and spawns the type it names. The new card
 * then picks its picture, raises its counter and starts its hold timer; the timer sets reducir,
 * and from then on each step lowers alpha until the card destroys itself. The counter is a global,
 * so it links one card's creation to the next show_card() call.
 */
#include "screens/cards.h"

#include <string>

#include "games/table.h"
#include "kit/match.h"
#include "screens/language.h"

namespace {

constexpr int kShownAtMost = 2;
constexpr double kFadePerFrame = 0.015;
// Game 10's card plays its little animation instead of standing still.
constexpr double kDuelAnimSpeed = 0.04;

// The game's card from the games table, nullptr when it has none.
const games::Card* card_for(int game) {
    const games::Game* g = games::game(game);
    return g && g->card.type ? &g->card : nullptr;
}

zr::TypeInfo* card_type(const games::Card& c) {
    return zr::find_type(c.type);
}

// Scores are read from globals, so the answer is the score at the moment of the call.
double score(int player, int game) {
    return zr::global(kit::score_name(player, game)).num();
}

// AtNil needs both scores to be exactly 0, while NoPoint accepts anything below 1. With scores of
// -1 and 0, AtNil fails and NoPoint holds.
bool condition_holds(int game, const games::Card& c) {
    switch (c.when) {
        case games::CardWhen::Always:
            return true;
        case games::CardWhen::AtNil:
            return score(1, game) == 0 && score(2, game) == 0;
        case games::CardWhen::NoPoint:
            return score(1, game) < 1 && score(2, game) < 1;
    }
    return false;
}

}  // namespace

ZR_DEFINE(obj_cartelduelo) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelhombrevela) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelchocones) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelduelo_new) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelduelo26) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelglobos) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelrockets) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelbotes) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelbox) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelninjas) {
    t.depth = -1001;
}
ZR_DEFINE(obj_carteljirafa41) {
    t.depth = -1001;
}
ZR_DEFINE(obj_cartelgangsters) {
    t.depth = -1001;
}

void InstructionCard::on_create() {
    // The derived card's constructor has already set game, which this lookup depends on.
    const games::Card* c = card_for(game);
    if (!c) {
        destroy();
        return;
    }
    if (game == 10) {
        // The duel card has a sprite per language, and it animates.
        set_sprite(screens::spanish() ? "spr_cartel_esp" : c->sprite);
        anim_speed = kDuelAnimSpeed;
    } else {
        set_sprite(c->sprite);
        anim_speed = 0;
        frame = screens::spanish() ? 1 : 0;
    }
    // Counting happens here and not in show_card(), so a refused card uses up no showing. The
    // counter goes 0, 1, 2, and at 2 show_card() refuses.
    zr::global(c->counter) += 1;
    reducir = 0;
    alpha = 1;
    set_timer(0, c->hold);
}

void InstructionCard::on_timer(int n) {
    if (n == 0) reducir = 1;
}

void InstructionCard::on_step() {
    if (reducir == 1) alpha -= kFadePerFrame;
    if (alpha <= 0) destroy();
}

void InstructionCard::on_draw_gui() {
    draw_self();
}

InstructionCard* screens::show_card(int game) {
    const games::Card* c = card_for(game);
    if (!c) return nullptr;
    zr::TypeInfo* t = card_type(*c);
    if (!t) return nullptr;
    if (zr::global(c->counter).num() >= kShownAtMost) return nullptr;
    if (!condition_holds(game, *c)) return nullptr;
    // The cast is unchecked: a type named in the table's card entry must derive from
    // InstructionCard.
    return static_cast<InstructionCard*>(zr::spawn(*t, c->x, c->y));
}

InstructionCard* screens::card_of(int game) {
    const games::Card* c = card_for(game);
    zr::TypeInfo* t = c ? card_type(*c) : nullptr;
    return t ? static_cast<InstructionCard*>(zr::first_of(*t)) : nullptr;
}
