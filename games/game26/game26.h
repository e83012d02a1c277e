// Game 26, sweeping-sight showdown: two gunslingers face each other across
// the street. An aim marker sweeps over a strip with a yellow zone and a green
// one inside it; a press fires where the marker stands: green is a head shot
// (+2), yellow a body shot (+1), elsewhere a miss. The shot that would reach
// 5 kills the rival instead. Six-shot cylinders reload only when empty.
// This game also owns the large drifting cloud obj_nube_vik and the physics
// particle obj_particulaclasica that games 14, 16, 28, 29, 40 and 44 use.
#pragma once

#include "kit/match.h"
#include "kit/player_button.h"
#include "runtime/api.h"

namespace game26 {

inline constexpr kit::Scores kScores{26};

// ---- tuning ------------------------------------------------------------------
// Large clouds: scale 0.5..1.3, 0.5..1.2 px a frame to the left, 70 %
// opaque, gone past x -200 (the 300 px picture is off screen by then).
constexpr double kVikScaleMin = 0.5, kVikScaleMax = 1.3;
constexpr double kVikSpeedMin = 0.5, kVikSpeedMax = 1.2;
constexpr double kVikAlpha = 0.7;
constexpr double kVikLeaveX = -200;

// Classic particles: a kick of 0.01 N s in a random direction, fading by
// 0.02 a frame (50 frames).
constexpr double kParticleKick = 0.01;
constexpr double kParticleFade = 0.02;

// Physics of the classic particle: a 5 px circle that weighs 0.004 kg at 50
// px per metre, and proportionally more at other scales, so the kick of 0.01
// N s throws it off at up to 2.5 m/s (about 2 px a frame) in every room, and
// it falls with the room's gravity. It collides with nothing; a little
// damping (0.5 per second) makes it hang before it drops.
constexpr double kParticleRadius = 5;        // px
constexpr double kParticleMassAt50 = 0.004;  // kg
constexpr double kParticleDamping = 0.5;     // per second

// ---- tuning ------------------------------------------------------------------
// The start: the gun is drawn 240 frames in when the card shows (the ready
// sound allowed from 120), else 120; the drawing takes 30 frames (6 pictures
// at 0.2), and the last picture stays.
constexpr int kDrawDelayCard = 240, kDrawDelay = 120, kReadySoundCard = 120;
constexpr double kAnimSpeed = 0.2;
constexpr int kGunDrawnFrame = 5;

// Shooting: the flash at 114 px ahead and 15 px up of the gunslinger; the
// recoil pushes him 12 px back for 15 frames.
constexpr double kMuzzleDx = 114, kMuzzleDy = -15;
constexpr double kRecoil = 12;
constexpr int kRecoilFrames = 15;

// Points: a head shot +2, a body shot +1; the shot that would reach 5 kills.
// The body sets the killer's score to 5 60 frames after the shot; the
// killer's button writes it again 120 frames after (6 after a head shot at 4).
constexpr int kHeadShot = 2, kBodyShot = 1;
constexpr int kBodyScoreDelay = 60, kFinalScoreDelay = 120;
constexpr int kHeadBlood = 10, kBodyBlood = 5, kDeathBlood = 50;
constexpr double kHeadBloodDy = -16;

// The aim marker: sweeps 576 px right of where it starts, from 120 frames
// in, at a speed drawn every 300 frames from 10, 12, 14, 16, 8, 6 px a frame.
constexpr double kSweepWidth = 576;
constexpr double kStartSpeed = 10;
constexpr int kSweepDelay = 120, kSpeedEvery = 300;

// Zones: hidden for 15 frames after a hit, then fading in at 0.05 a frame;
// the head-shot icon 80 px above the green zone, the x2 popup 64 px above,
// rising 2 px and fading 0.05 a frame.
constexpr int kZoneHidden = 15;
constexpr double kZoneFadeIn = 0.05;
constexpr double kIconDy = -80, kPopupDy = -64;
constexpr double kPopupRise = 2, kPopupFade = 0.05;

// Cylinders: 6 bullets, one every 20 frames, refilled only when empty.
constexpr int kBullets = 6, kReloadStep = 20;

// Muzzle flash: scaled 0.8..1.2 in each axis, gone after 10 frames.
constexpr double kFlashScaleMin = 0.8, kFlashScaleMax = 1.2;
constexpr int kFlashFrames = 10;

// The fall: the body spawns its hat 80 px up and its gun 80 px ahead and 8
// up; the pushes and torques as the pieces are thrown (N s and N m).
constexpr double kHatDy = -80, kGunDx = 80, kGunDy = -8;
constexpr double kBodyImpulseX = 1.5, kBodyImpulseY = -2, kBodyTorque = 100;
constexpr double kHatImpulse = 0.2, kHatTorque = 3.5;
constexpr double kGunImpulse = 0.2, kGunTorque = 2.5;

// Large clouds in room_juego26_5: the first 20 frames in, then every
// 200..600 frames, entering at x 1700, y -20..220.
constexpr int kFirstVik = 20, kVikGapMin = 200, kVikGapMax = 600;
constexpr double kVikEnterX = 1700, kVikYMin = -20, kVikYMax = 220;

// The test key that kills both gunslingers (with --test-keys only).
constexpr int kKillKey = 'H';

// Physics: 50 px per metre, gravity 10 m/s^2 (0.14 px per frame per frame).
// The standing gunslingers are static bodies, moved by hand for the recoil.
// The fallen body is his 60 x 218 px box (1.2 x 4.4 m) of density 0.1, 0.52
// kg: the push of (1.5, 2) N s throws it back at 2.4 and up at 3.2 px a
// frame and the torque of 100 N m (one step) sets it turning at 2 degrees a
// frame, so he goes over backwards and lands in the street, 250 px behind
// where he stood. The hat (88 x
// 40 px, density 0.04: 0.06 kg) and the gun (68 x 22 px, density 0.08: 0.05
// kg) are light: their pushes of 0.2 N s send them up and away at about 3
// px a frame, spinning. The street is a static body; the fallen pieces land
// on it with some friction and little bounce.
constexpr double kPixelsPerMetre = 50;
constexpr double kGravity = 10;
constexpr double kBodyDensity = 0.1, kHatDensity = 0.04, kGunDensity = 0.08;
constexpr double kPieceFriction = 0.6, kPieceBounce = 0.15;

// ---- shared entity types -------------------------------------------------------

// A large cloud drifting left across the sky.
struct obj_nube_vik : zr::Entity {
    ZR_ENTITY(obj_nube_vik, zr::Entity)
    double velocidad = 1;  // px per frame to the left
    ZR_VARS(velocidad)
    void on_create() override;
    void on_step() override;
};

// A physics particle (blood, debris): turned at random and kicked a little
// on creation, it fades away. The spawner gives it its sprite.
struct obj_particulaclasica : zr::Entity {
    ZR_ENTITY(obj_particulaclasica, zr::Entity)
    void on_create() override;
    void on_step() override;
    void on_outside_room() override;
};

// n classic particles at random points inside e's box, all with `sprite`.
void particle_burst(int n, const zr::Entity& e, const char* sprite);
// n classic particles at (x, y) with `sprite`.
void particles_at(int n, double x, double y, const char* sprite);

// ---- game entity types -------------------------------------------------------------

// The street: the fallen pieces land on it.
struct obj_suelo26 : zr::Entity {
    ZR_ENTITY(obj_suelo26, zr::Entity)
};

// The board the aim strip hangs on, in front of the sky.
struct obj_tablero26 : zr::Entity {
    ZR_ENTITY(obj_tablero26, zr::Entity)
};

// What a side's gunslinger does; obj_cow1 is red on the left, obj_cow2 blue
// on the right, facing each other.
struct Gunslinger : zr::Entity {
    using Base = zr::Entity;
    int muerto = 0;  // 1: he dies this frame
    double mix = 0;  // home position
    double miy = 0;
    int sonararmado = 0;  // 1: the gun-ready sound may play (red only)
    ZR_VARS(muerto, mix, miy, sonararmado)

    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_key_pressed(int key) override;

    void button_pressed();  // fires if the gun is drawn and loaded

    virtual int side() const = 0;
    static Gunslinger* of_side(int side);
    bool gun_drawn() const;
    double facing() const { return side() == 1 ? 1 : -1; }
};
struct obj_cow1 : Gunslinger {
    ZR_ENTITY(obj_cow1, Gunslinger)
    int side() const override { return 1; }
};
struct obj_cow2 : Gunslinger {
    ZR_ENTITY(obj_cow2, Gunslinger)
    int side() const override { return 2; }
};

// A killed gunslinger falling backwards; 60 frames later his rival has won.
struct DeadBody : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void on_timer(int n) override;
    void touch_street(obj_suelo26&) {}
    virtual int side() const = 0;
};
struct obj_cow1_muerto : DeadBody {
    ZR_ENTITY(obj_cow1_muerto, DeadBody)
    int side() const override { return 1; }
};
struct obj_cow2_muerto : DeadBody {
    ZR_ENTITY(obj_cow2_muerto, DeadBody)
    int side() const override { return 2; }
};
// Whether a gunslinger has fallen.
bool someone_dead();

// The hat and the gun thrown off a falling gunslinger.
struct FlyingPiece : zr::Entity {
    using Base = zr::Entity;
    void on_create() override;
    void touch_street(obj_suelo26&) {}
    virtual double push_x() const = 0;  // the push is (push_x, -|push_x|): up and away
    virtual double spin() const = 0;
};
struct obj_sombrerorojo : FlyingPiece {
    ZR_ENTITY(obj_sombrerorojo, FlyingPiece)
    double push_x() const override { return kHatImpulse; }
    double spin() const override { return kHatTorque; }
};
struct obj_sombreroazul : FlyingPiece {
    ZR_ENTITY(obj_sombreroazul, FlyingPiece)
    double push_x() const override { return -kHatImpulse; }
    double spin() const override { return -kHatTorque; }
};
struct obj_arma_cow1 : FlyingPiece {
    ZR_ENTITY(obj_arma_cow1, FlyingPiece)
    double push_x() const override { return kGunImpulse; }
    double spin() const override { return kGunTorque; }
};
struct obj_arma_cow2 : FlyingPiece {  // drawn mirrored
    ZR_ENTITY(obj_arma_cow2, FlyingPiece)
    void on_create() override;
    double push_x() const override { return -kGunImpulse; }
    double spin() const override { return -kGunTorque; }
};

// The ground shadow under a gunslinger: it follows his x while he stands.
struct Follower : zr::Entity {
    using Base = zr::Entity;
    void on_step() override;
    virtual int side() const = 0;
};
struct obj_smb : Follower {
    ZR_ENTITY(obj_smb, Follower)
    int side() const override { return 1; }
};
struct obj_smb2 : Follower {
    ZR_ENTITY(obj_smb2, Follower)
    int side() const override { return 2; }
};

// A side's revolver cylinder, showing the bullets left.
struct Cylinder : zr::Entity {
    using Base = zr::Entity;
    int balas = 0;     // bullets 0..6
    int cargando = 0;  // 1 while reloading
    ZR_VARS(balas, cargando)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_pointer_pressed() override;
    virtual int side() const = 0;
    static Cylinder* of_side(int side);
    bool ready() const { return balas > 0 && cargando == 0; }

private:
    int shown_ = 0;  // the sub-image shown in the previous frame
};
struct obj_tambor1 : Cylinder {
    ZR_ENTITY(obj_tambor1, Cylinder)
    int side() const override { return 1; }
};
struct obj_tambor2 : Cylinder {
    ZR_ENTITY(obj_tambor2, Cylinder)
    int side() const override { return 2; }
};

// The zones of the strip: green for head shots, yellow for body shots.
struct Zone : zr::Entity {
    using Base = zr::Entity;
    int invisible = 0;  // 1 while hidden after a hit
    ZR_VARS(invisible)
    void on_step() override;
    void on_timer(int n) override;
    void hide();
};
struct obj_mira_amarillo : Zone {
    ZR_ENTITY(obj_mira_amarillo, Zone)
};
struct obj_mira_verde : Zone {
    ZR_ENTITY(obj_mira_verde, Zone)
    void on_draw() override;  // with the head-shot icon above
};

// The sweeping aim marker; it writes `punteria` every frame.
struct obj_mira_normal : zr::Entity {
    ZR_ENTITY(obj_mira_normal, zr::Entity)
    double puntomenorx = 0;  // left end
    double puntomayorx = 0;  // right end
    int sentido = 1;         // 1 moving right, 0 left
    double velocidad = kStartSpeed;
    int jugando = 0;  // 1 while sweeping
    ZR_VARS(puntomenorx, puntomayorx, sentido, velocidad, jugando)
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
};
// 2 on the green zone, 1 on the yellow one only, 0 on neither.
int punteria();

// Muzzle flash.
struct obj_chispa : zr::Entity {
    ZR_ENTITY(obj_chispa, zr::Entity)
    void on_create() override;
    void on_timer(int n) override;
};
// "x2" rising over the green zone after a head shot.
struct obj_x2 : zr::Entity {
    ZR_ENTITY(obj_x2, zr::Entity)
    void on_step() override;
};

// The buttons: a press fires. Timers 2 and 3 write the killer's final score
// (5, or 6 after a head shot at 4); the red one also shows the card and, in
// room_juego26_5, sends the large clouds (timer 1).
struct obj_boton1j26 : kit::PlayerButton<1, Gunslinger> {
    ZR_ENTITY(obj_boton1j26, kit::HoldButton1)
    void on_button_create() override;
    void on_timer(int n) override;
};
struct obj_boton2j26 : kit::PlayerButton<2, Gunslinger> {
    ZR_ENTITY(obj_boton2j26, kit::HoldButton2)
    void on_timer(int n) override;
};
// Sets the side's final-score timer: 2 for 5 points, 3 for 6.
void start_final_score(int side, int timer);
// The instruction card is up.
bool card_up();

}  // namespace game26
