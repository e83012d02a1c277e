// Game 37, hand slap: two hands face each other across a table. The attacker
// presses to strike and the hand lands 15 frames later; the defender presses
// to pull back, and a pull in the first frames of the strike makes it miss
// and swaps the roles. A slap is a point. Three pulls, then the defender is
// caged until the next slap frees it. One continuous room, entered through
// the set-up room room_vars_manitas, which the controller leaves at once.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "kit/sides.h"
#include "runtime/api.h"

namespace game37 {

inline constexpr kit::Scores kScores{37};

// ---- tuning ------------------------------------------------------------------
// The hands: rest, reach of a strike and of a pull, all in steps per frame.
constexpr double kStep = 64;
constexpr double kHandY = 360;
constexpr kit::BySide<double> kRestX{408, 872};
constexpr kit::BySide<double> kStrikeLimit{776, 504};  // it steps while short of this
constexpr kit::BySide<double> kPullLimit{232, 1048};
constexpr kit::BySide<double> kSmokeX{776, 504};  // where a strike hits the table
// The hand swells while it crosses the table.
constexpr kit::BySide<double> kSwellFrom{450, 500}, kSwellTo{780, 830};
constexpr double kSwell = 1.3;

// The exchange, in frames from the press.
constexpr int kAttackingAfter = 5;  // a pull from then on is too late
constexpr int kStrikeLands = 15;    // the strike lands, the hand starts back
constexpr int kTableMissBack = 30;  // into a pulled-back hand: the table, then back
constexpr int kBackToReady = 15;    // from starting back until it may strike again
constexpr int kBackStopGuard = 30;  // the back run ends at the latest this late
constexpr int kPullsFull = 3;
// A pull, in frames from the press.
constexpr int kPullHeld = 30;        // the hand stays back this long
constexpr int kPullHeldLonger = 30;  // ... and this much more while a strike is on
constexpr int kPullBackRun = 10;     // the run back to rest
constexpr int kPullBackRunLonger = 40;
constexpr int kBlockFrom = 20;  // strikes are blocked from here ...
constexpr int kBlockFor = 30;   // ... for this long

// The caged hand wriggles between these heights, a pixel a frame.
constexpr double kWriggleTop = 356, kWriggleBottom = 364;
// A hand counts as pulled back (and shows no cage) beyond these.
constexpr kit::BySide<double> kCagedFrom{380, 900};
constexpr double kCageDx = 100;

// Effects.
constexpr int kSparks = 8;
constexpr double kSparkRadiusMin = 15, kSparkRadiusMax = 35;
constexpr double kSparkSpeedMin = 10, kSparkSpeedMax = 15;
constexpr int kSparkFrames = 15;
constexpr int kSmokePuffs = 7;
constexpr double kSmokeJitter = 5;
constexpr double kSmokeSpeed = 3, kSmokeShrink = 0.02;
constexpr int kShakeFrames = 30;
constexpr double kShake = 10;
constexpr double kCageHalfSpeed = 10, kCageHalfTurn = 5;
constexpr int kCageHalfFadeAfter = 15;
constexpr double kCageHalfFade = 0.05;

// The table turns to face the attacker, 10 degrees a frame.
constexpr double kTableTurn = 10;

// Where things stand.
constexpr kit::BySide<double> kLabelX{320, 960};
constexpr double kLabelY = 50;
constexpr kit::BySide<double> kPullsX{80, 1180};
constexpr double kPullsY = 100;
constexpr kit::BySide<double> kForearmDx{-488, 490}, kForearmDy{3, -3};
constexpr kit::BySide<double> kForearmAngle{270, 90};

// Physics: none. The hands move in fixed steps per frame and everything is
// timed in frames, so the rooms have no physics world.

// ---- entity types ------------------------------------------------------------

// The controller: made in the set-up room, kept while the game is played.
struct obj_madre_manitas : zr::Entity {
    ZR_ENTITY(obj_madre_manitas, zr::Entity)
    double xx = 0, yy = 0;  // the camera's rest point
    ZR_VARS(xx, yy)
    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    // Back to the rest point (a smoke puff's shake is over).
    void settle_camera() const;

private:
    void set_up();
};

// Both hands behave alike; player 2's is player 1's mirror with F2 for F1.
struct Hand : zr::Entity {
    using Base = zr::Entity;
    int atacar = 0;
    int atacando = 0;
    int volver = 0;
    int retraer = 0;
    int volverderetraer = 0;
    int puedoatacar = 1;
    int puedoretraer = 1;
    int intentos = kPullsFull;
    int prision = 0;
    int quieroescapar = 0;
    int movescape = 1;
    int sonarcandado = 1;
    int sonarmesa = 1;
    double distancia = 0;
    int listo = 1;
    ZR_VARS(atacar, atacando, volver, retraer, volverderetraer, puedoatacar, puedoretraer, intentos,
            prision, quieroescapar, movescape, sonarcandado, sonarmesa, distancia, listo)

    virtual int side() const = 0;  // 1 left (red), 2 right (blue)
    int own_key() const { return side() == 1 ? zr::KEY_F1 : zr::KEY_F2; }
    bool attacks() const;
    Hand* rival() const;
    static Hand* of_side(int side);
    // The hand's picture style, 1..5 (1, 3, 4 and 5 show a forearm).
    int style = 1;

    void on_create() override;
    void on_step() override;
    void on_key_pressed(int k) override;
    void on_timer(int n) override;
    void on_draw() override;

private:
    void strike(Hand& defender);
    void pull();
    void land(Hand& defender);
    void smoke() const;
};

struct obj_mano1 : Hand {
    ZR_ENTITY(obj_mano1, Hand)
    int side() const override { return 1; }
};
struct obj_mano2 : Hand {
    ZR_ENTITY(obj_mano2, Hand)
    int side() const override { return 2; }
};

// The role labels over each side: attack or flee, in the device's language.
struct RoleLabel : zr::Entity {
    using Base = zr::Entity;
    virtual int side() const = 0;
    void on_step() override;
};
struct obj_indicador_mano1 : RoleLabel {
    ZR_ENTITY(obj_indicador_mano1, RoleLabel)
    int side() const override { return 1; }
};
struct obj_indicador_mano2 : RoleLabel {
    ZR_ENTITY(obj_indicador_mano2, RoleLabel)
    int side() const override { return 2; }
};

// The table, turning to face the attacker, with its stripe.
struct obj_fondo : zr::Entity {
    ZR_ENTITY(obj_fondo, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// One spark of a slap, flying out from the slapped hand.
struct obj_efectogolpe : zr::Entity {
    ZR_ENTITY(obj_efectogolpe, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

// One smoke puff of a strike on the table; it shakes the camera.
struct obj_humo : zr::Entity {
    ZR_ENTITY(obj_humo, zr::Entity)
    double rumbo = 0;  // travel direction
    ZR_VARS(rumbo)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};

// The halves of a broken cage: the first flies up, the second down.
struct CageHalf : zr::Entity {
    using Base = zr::Entity;
    bool fading = false;
    virtual double rise() const = 0;  // -1 up, +1 down
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};
struct obj_medioprision1 : CageHalf {
    ZR_ENTITY(obj_medioprision1, CageHalf)
    double rise() const override { return -1; }
};
struct obj_medioprision2 : CageHalf {
    ZR_ENTITY(obj_medioprision2, CageHalf)
    double rise() const override { return 1; }
};

// The buttons only give the key regions: the hands read F1 and F2.
struct obj_boton1j37 : kit::HoldButton1 {
    ZR_ENTITY(obj_boton1j37, kit::HoldButton1)
    obj_boton1j37() { gui_until_win = true; }
};
struct obj_boton2j37 : kit::HoldButton2 {
    ZR_ENTITY(obj_boton2j37, kit::HoldButton2)
    obj_boton2j37() { gui_until_win = true; }
};

}  // namespace game37
