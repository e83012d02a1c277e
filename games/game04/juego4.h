// Game 4: spinning creatures race for food.
//
// Each player's creature spins on the spot while the button is up and runs
// straight ahead while it is held. Eating the food scores a point and swaps
// the creature for its next, bigger stage (six per side); the last stage can
// no longer eat.
#pragma once

#include "kit/hold_button.h"
#include "runtime/api.h"

namespace juego4 {

// ---- tuning ---------------------------------------------------------------------
// The creatures move only by direct position and rotation changes, per frame of
// the rate in force (60, or 30 / 40 when the room is reached through the next
// button): the game plays the same per frame at every rate.
constexpr double kGiro = 4;        // degrees per frame while spinning (red +, blue -)
constexpr double kPaso = 6;        // pixels per frame while running
constexpr int kAlarmaSonar = 240;  // frames before a creature may growl again

// Physics: top-down, no gravity, 50 px per metre. The world only keeps bodies
// apart: a runner shoves whatever it runs into by position correction.
constexpr double kPixelsPorMetro = 50;
// Every stage weighs the same, so growing buys reach, not shoving power: the
// side that trails can still push the leader off the food.
constexpr double kMasaCriatura = 1.2;  // kg
constexpr double kFriccion = 0;     // round bodies without friction: a push never sets one turning
constexpr double kRestitucion = 0;  // no bounce: bodies separate and stop
constexpr double kAmortiguacion = 2;  // linear damping, 1/s (only stray velocity, motion is direct)

constexpr int kEtapas = 6;
// Body radius per stage, pixels (the art is drawn around these circles).
constexpr double kRadio[kEtapas] = {36, 42, 49, 56, 64, 74};
constexpr double kRadioComida = 32;

// Food: a spot is drawn in this window every frame until one is free.
constexpr double kComidaX0 = 396, kComidaX1 = 908;
constexpr double kComidaY0 = 180, kComidaY1 = 380;
// The red button's own collision shape, as the free-spot probe: a circle this
// size keeps new food a little way off both creatures.
constexpr double kSondaComida = 64;

// Arena: the pen's inner edges (the walls sit just outside them).
constexpr double kCorralIzq = 36, kCorralDer = 1244, kCorralArr = 36, kCorralAba = 556;

// ---- types ------------------------------------------------------------------------
struct obj_comidaj4;

// Common base of the twelve creature stages: creation values, the growl
// cool-down on timer 0, the contact with every other creature, the spin-and-run
// motion and the eating handler that the eating stages register.
struct obj_padrecolisionador : zr::Entity {
    ZR_ENTITY(obj_padrecolisionador, zr::Entity)
    int avanzando = 0;
    int puedesonar = 1;
    int alarmasonar = kAlarmaSonar;
    ZR_VARS(avanzando, puedesonar, alarmasonar)

    int lado() const;   // 1 red, 2 blue, 0 for the bare base type
    int etapa() const;  // 0..5

    void on_timer(int n) override;
    void on_step() override;
    void on_draw() override;
    void touch_criatura(obj_padrecolisionador& otra);
    void touch_comida(obj_comidaj4& comida);

    int edad = 0;  // frames since creation, for the grow-in pop and the wobble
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
obj_padrecolisionador* criatura(int lado);

// The piece of food; at most one exists.
struct obj_comidaj4 : zr::Entity {
    ZR_ENTITY(obj_comidaj4, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    // The crunch of a bite; runs once per frame of contact with an eating stage.
    void touch_comedor(obj_padrecolisionador& comedor);

    int edad = 0;
    long crujido = -1;  // frame of the last crunch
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

// The hold buttons: held runs the side's creature, released lets it spin. The
// red one also places the food.
struct obj_boton1j4 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j4, kit::HoldButton1)
    void on_hold() override;
    void on_release() override;
    void on_button_step() override;
};

struct obj_boton2j4 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j4, kit::HoldButton2)
    void on_hold() override;
    void on_release() override;
};

}  // namespace juego4
