#include "screens/cards.h"

#include <string>

#include "screens/language.h"

namespace {

enum class When { Always, AtNil, NoPoint };

struct Card {
    int game;
    zr::TypeInfo& (*type)();
    const char* counter;  // global, stored in the settings file
    double x, y;
    When when;
    int hold;  // frames before the fade
    const char* sprite;
};

// Game, type, counter, place, condition (besides counter below 2), hold.
const Card kCards[] = {
    {10, &obj_cartelduelo::type_info, "cartelduelo", 640, 448, When::AtNil, 60, "spr_cartelduelo"},
    {12, &obj_cartelhombrevela::type_info, "cartelhombrevela", 640, 288, When::Always, 60,
     "spr_cartelhombrevela"},
    {20, &obj_cartelchocones::type_info, "cartelchocones", 640, 300, When::AtNil, 60,
     "spr_cartelchocones"},
    {22, &obj_cartelduelo_new::type_info, "cartelcaritas", 640, 300, When::AtNil, 60,
     "spr_cartelduelo_new"},
    {26, &obj_cartelduelo26::type_info, "cartelduelo26", 640, 288, When::Always, 120,
     "spr_cartelduelo26"},
    {27, &obj_cartelglobos::type_info, "cartelglobos", 640, 288, When::Always, 60,
     "spr_cartelglobos"},
    {28, &obj_cartelrockets::type_info, "cartelrockets", 640, 288, When::Always, 60,
     "spr_cartelrockets"},
    {32, &obj_cartelbotes::type_info, "cartelbotes", 640, 300, When::AtNil, 60, "spr_cartelbotes"},
    {36, &obj_cartelbox::type_info, "cartelbox", 640, 288, When::Always, 60, "spr_cartelbox"},
    {39, &obj_cartelninjas::type_info, "cartelninjas", 640, 288, When::Always, 60,
     "spr_cartelninjas"},
    {41, &obj_carteljirafa41::type_info, "carteljirafa41", 640, 288, When::NoPoint, 90,
     "spr_carteljirafa41"},
    {44, &obj_cartelgangsters::type_info, "cartelgangsters", 640, 288, When::AtNil, 60,
     "spr_cartelgangsters"},
};

constexpr int kShownAtMost = 2;
constexpr double kFadePerFrame = 0.015;
// Game 10's card plays its little animation instead of standing still.
constexpr double kDuelAnimSpeed = 0.04;

const Card* card_for(int game) {
    for (const Card& c : kCards)
        if (c.game == game) return &c;
    return nullptr;
}

double score(int player, int game) {
    return zr::global("puntajej" + std::to_string(player) + "j" + std::to_string(game)).num();
}

bool condition_holds(const Card& c) {
    switch (c.when) {
        case When::Always:
            return true;
        case When::AtNil:
            return score(1, c.game) == 0 && score(2, c.game) == 0;
        case When::NoPoint:
            return score(1, c.game) < 1 && score(2, c.game) < 1;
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
    const Card* c = card_for(game);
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
    const Card* c = card_for(game);
    if (!c) return nullptr;
    if (zr::global(c->counter).num() >= kShownAtMost) return nullptr;
    if (!condition_holds(*c)) return nullptr;
    return static_cast<InstructionCard*>(zr::rt().spawn(c->type(), c->x, c->y));
}

InstructionCard* screens::card_of(int game) {
    const Card* c = card_for(game);
    if (!c) return nullptr;
    zr::Entity* e = zr::rt().first_of(c->type());
    return static_cast<InstructionCard*>(e);
}
