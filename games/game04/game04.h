// Game 4: spinning creatures race for food. Each player's creature spins on
// the spot while the button is up and runs straight ahead while it is held.
// Eating the food scores a point and swaps the creature for its next, bigger
// stage (six per side); the last stage can no longer eat.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game04 {

inline constexpr kit::Scores kScores{4};

// ---- tuning ---------------------------------------------------------------------
// The creatures move only by direct position and rotation changes, per frame of
// the rate in force (60, or 30 / 40 when the room is reached through the next
// button): the game plays the same per frame at every rate.
constexpr double kTurn = 4;       // degrees per frame while spinning (red +, blue -)
constexpr double kStep = 6;       // pixels per frame while running
constexpr int kGrowlPause = 240;  // frames before a creature may growl again

// Physics: top-down, no gravity, 50 px per metre. The world only keeps bodies
// apart: a runner shoves whatever it runs into by position correction. Every
// stage weighs the same, so growing buys reach, not shoving power: the side
// that trails can still push the leader off the food. Round bodies without
// friction (a push never sets one turning), no bounce (bodies separate and
// stop), and a linear damping that only takes out stray velocity, since all
// motion is direct.
constexpr double kPixelsPerMetre = 50;
constexpr double kCreatureMass = 1.2;  // kg
constexpr double kFriction = 0;
constexpr double kRestitution = 0;
constexpr double kLinearDamping = 2;  // 1/s

constexpr int kStageCount = 6;
// Body radius per stage, pixels (the art is drawn around these circles).
constexpr double kRadius[kStageCount] = {36, 42, 49, 56, 64, 74};
constexpr double kFoodRadius = 32;

// Food: a spot is drawn in this window every frame until one is free.
constexpr double kFoodX0 = 396, kFoodX1 = 908;
constexpr double kFoodY0 = 180, kFoodY1 = 380;
// The free-spot probe: a spot is free when this circle, placed there, overlaps
// no creature and no wall, so new food lies a little way off both creatures.
constexpr double kFoodProbe = 64;

// Arena: the pen's inner edges (the walls sit just outside them).
constexpr double kPenLeft = 36, kPenRight = 1244, kPenTop = 36, kPenBottom = 556;

// ---- types ------------------------------------------------------------------------
struct obj_comidaj4;

// Common base of the twelve creature stages: creation values, the growl
// cool-down on timer 0, the contact with every other creature, the spin-and-run
// motion and the eating handler that the eating stages register.
struct obj_padrecolisionador : zr::Entity {
    ZR_ENTITY(obj_padrecolisionador, zr::Entity)
    int avanzando = 0;
    int puedesonar = 1;
    int alarmasonar = kGrowlPause;
    ZR_VARS(avanzando, puedesonar, alarmasonar)

    int side() const;   // 1 red, 2 blue, 0 for the bare base type
    int stage() const;  // 0..5

    // The hold button's hooks: held runs, released spins.
    void button_held() { avanzando = 1; }
    void button_released() { avanzando = 0; }
    // The creature of a side, whichever stage it is (for the buttons).
    static obj_padrecolisionador* of_side(int side);

    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void touch_creature(obj_padrecolisionador& other);
    void touch_food(obj_comidaj4& food);

    int age = 0;  // frames since creation, for the grow-in pop and the wobble
};

// The stages differ only in their art and in which stage replaces them.
ZR_SIMPLE_TYPE(obj_jugador1j4, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador1j4_1, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador1j4_2, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador1j4_3, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador1j4_4, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador1j4_5, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4_1, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4_2, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4_3, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4_4, obj_padrecolisionador);
ZR_SIMPLE_TYPE(obj_jugador2j4_5, obj_padrecolisionador);

// The creature of a side (1 red, 2 blue), whichever stage it is, or nullptr.
obj_padrecolisionador* creature(int side);
inline obj_padrecolisionador* obj_padrecolisionador::of_side(int side) {
    return creature(side);
}

// The stages by side: row 0 red, row 1 blue.
inline const kit::SideTypes<kStageCount> kStageTypes{{{
    {&obj_jugador1j4::type_info, &obj_jugador1j4_1::type_info, &obj_jugador1j4_2::type_info,
     &obj_jugador1j4_3::type_info, &obj_jugador1j4_4::type_info, &obj_jugador1j4_5::type_info},
    {&obj_jugador2j4::type_info, &obj_jugador2j4_1::type_info, &obj_jugador2j4_2::type_info,
     &obj_jugador2j4_3::type_info, &obj_jugador2j4_4::type_info, &obj_jugador2j4_5::type_info},
}}};

// The piece of food; at most one exists.
struct obj_comidaj4 : zr::Entity {
    ZR_ENTITY(obj_comidaj4, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // The crunch of a bite; runs once per frame of contact with an eating stage.
    void touch_eater(obj_padrecolisionador& eater);

    int age = 0;
    long last_crunch = -1;  // frame of the last crunch
};

// Invisible static wall of the pen (a 32 px box, scaled in the layout).
struct obj_paredj4 : zr::Entity {
    ZR_ENTITY(obj_paredj4, zr::Entity)
};

// Draws the soft shadows of the creatures and the food on the floor.
struct obj_sombrasj4 : zr::Entity {
    ZR_ENTITY(obj_sombrasj4, zr::Entity)
    void on_draw() override;
};

// The hold buttons: held runs the side's creature, released lets it spin. A
// press sounds the creature setting off and a hold its feet, one pad every
// kStepSoundEvery frames (the first on the kStepSoundEvery-th). The red one
// also places the food.
inline constexpr int kStepSoundEvery = 8;

template <int Side>
struct RunnerButton : kit::PlayerButton<Side, obj_padrecolisionador> {
    using Base = kit::PlayerButton<Side, obj_padrecolisionador>;
    int frames_held = 0;  // frames of the current hold, for the footsteps
    void on_press() override;
    void on_hold() override;
    void on_release() override;
};

struct obj_boton1j4 : RunnerButton<1> {
    ZR_ENTITY(obj_boton1j4, kit::HoldButton1)
    void on_button_step() override;
};
struct obj_boton2j4 : RunnerButton<2> {
    ZR_ENTITY(obj_boton2j4, kit::HoldButton2)
};

}  // namespace game04
