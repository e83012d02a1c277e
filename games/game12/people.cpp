// The two people wandering in the rain and the umbrellas gliding over them.
#include "games/game12/game12.h"

namespace game12 {

namespace {

constexpr kit::BySide<const char*> kDry{"spr_lluvia_red", "spr_lluvia_blue"};
constexpr kit::BySide<const char*> kWet{"spr_lluvia_red_ap", "spr_lluvia_blue_ap"};
constexpr kit::BySide<const char*> kUmbrellaSprite{"spr_paraguas1j12", "spr_paraguas2j12"};

void define_person(zr::TypeInfo& t, int side) {
    t.sprite = kDry[side];
    t.anim_speed = kWalkAnimSpeed;
    t.depth = 10;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .fixed_rotation = true};
}

void define_umbrella(zr::TypeInfo& t, int side) {
    t.sprite = kUmbrellaSprite[side];
    t.anim_speed = 0;
    t.depth = 5;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Kinematic, .fixed_rotation = true};
}

// One step along the half, turning at its bounds.
void walk(zr::Entity& e, int& direccion, int side, bool moving) {
    if (moving) e.set_position(e.x + (direccion == 1 ? kWalkStep : -kWalkStep), e.y);
    if (e.x > kRightBound[side]) direccion = 0;
    if (e.x < kLeftBound[side]) direccion = 1;
}

}  // namespace

ZR_DEFINE(obj_jugador1j12) {
    define_person(t, 1);
}
ZR_DEFINE(obj_jugador2j12) {
    define_person(t, 2);
}
ZR_DEFINE(obj_paraguas1j12) {
    define_umbrella(t, 1);
}
ZR_DEFINE(obj_paraguas2j12) {
    define_umbrella(t, 2);
}

void show_card() {
    if (zr::global(kCardCounter).num() >= kCardShowings) return;
    if (zr::TypeInfo* t = zr::find_type(kCardType)) zr::spawn(*t, kCardX, kCardY);
}

bool card_up() {
    static const zr::TypeInfo* card = zr::find_type(kCardType);
    return card && zr::first_of(*card) != nullptr;
}

bool standing_still() {
    return card_up() || kit::match_over();
}

// ---- people ---------------------------------------------------------------------

Person* Person::of_side(int side) {
    return side == 1 ? static_cast<Person*>(zr::first<obj_jugador1j12>())
                     : static_cast<Person*>(zr::first<obj_jugador2j12>());
}

void Person::on_create() {
    set_timer(0, zr::irandom_range(kWanderMin, kWanderMax));
}

void Person::on_timer(int n) {
    if (n == 0) {
        direccion = zr::irandom(1);
        set_timer(0, zr::irandom_range(kWanderMin, kWanderMax));
    } else if (n == 1) {
        if (!kit::match_over()) set_sprite(kDry[side()]);
    }
}

void Person::on_step() {
    const bool moving = !standing_still();
    walk(*this, direccion, side(), moving);
    // Red's picture faces right, blue's faces left.
    const bool facing_right = direccion == 1;
    xscale = (side() == 1) == facing_right ? 1 : -1;
    anim_speed = moving ? kWalkAnimSpeed : 0;
}

void Person::soak() {
    set_sprite(kWet[side()]);
    set_timer(1, kWetFrames);
}

// The person draws both shadows of its half on the pavement, under itself:
// the umbrella's wide one (where the dry spot is) and its own.
void Person::on_draw() {
    if (const Umbrella* u = Umbrella::of_side(side()))
        zr::draw_sprite_ext("spr_sombraj12", 0, u->x, kGroundTop + 6, 1.9, 1.1, 0, 0xFFFFFF, 0.16);
    zr::draw_sprite_ext("spr_sombraj12", 0, x, kGroundTop + 4, 1, 1, 0, 0xFFFFFF, 0.3);
    draw_self();
}

// ---- umbrellas ------------------------------------------------------------------

Umbrella* Umbrella::of_side(int side) {
    return side == 1 ? static_cast<Umbrella*>(zr::first<obj_paraguas1j12>())
                     : static_cast<Umbrella*>(zr::first<obj_paraguas2j12>());
}

void Umbrella::on_step() {
    walk(*this, direccion, side(), !standing_still());
}

// A press turns the umbrella round; nothing while the card is up, and nothing
// once the match is won (red's key still reaches its button then).
void Umbrella::button_pressed() {
    if (card_up() || kit::match_over()) return;
    direccion = 1 - direccion;
}

}  // namespace game12
