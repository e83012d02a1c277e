// The gunslingers: they wait, draw, and fire at each press while the gun is
// drawn and the cylinder loaded; where the sweeping marker stands decides
// the shot. Also their ground shadows and the muzzle flash.
#include <string>

#include "games/game26/game26.h"
#include "kit/shared.h"
#include "screens/cards.h"

namespace game26 {

namespace {

void sfx(const char* name) {
    kit::sfx(name);
}

// The card counter before this room's card raised it: the gunslingers are
// created before the buttons, so they read it first.
bool card_will_show() {
    return zr::global("cartelduelo26").num() < 2;
}

const char* idle_sprite(int side) {
    return side == 1 ? "spr_cow1" : "spr_cow2";
}
const char* draw_sprite(int side) {
    return side == 1 ? "spr_cow1_searma" : "spr_cow2_searma";
}

}  // namespace

bool card_up() {
    return screens::card_of(kScores.game) != nullptr;
}

// Looks for the bodies, not at muerto, so it turns true only once a marked gunslinger's on_step
// has spawned one.
bool someone_dead() {
    return zr::exists<obj_cow1_muerto>() || zr::exists<obj_cow2_muerto>();
}

// Finds nobody once that side's man has been replaced by his body, so callers check for null.
Gunslinger* Gunslinger::of_side(int side) {
    if (side == 1) return zr::first<obj_cow1>();
    return zr::first<obj_cow2>();
}

void Gunslinger::on_create() {
    set_sprite(idle_sprite(side()));
    anim_speed = kAnimSpeed;
    // Home is kept because recoil is measured from it and timer 1 returns him to it.
    mix = x;
    miy = y;
    if (card_will_show()) {
        set_timer(0, kDrawDelayCard);
        set_timer(2, kReadySoundCard);
    } else {
        set_timer(0, kDrawDelay);
        sonararmado = 1;
    }
}

void Gunslinger::on_timer(int n) {
    if (n == 0) {
        set_sprite(draw_sprite(side()));
        frame = 0;
        anim_speed = kAnimSpeed;
    } else if (n == 1) {
        set_position(mix, miy);
    } else if (n == 2) {
        sonararmado = 1;
    }
}

void Gunslinger::on_animation_end() {
    // The idle animation ends here too and must go on looping.
    if (sprite() != draw_sprite(side())) return;
    // The gun stays drawn: the last picture holds.
    frame = kGunDrawnFrame;
    anim_speed = 0;
    // Only red plays the sound, so two guns drawn together are heard once; clearing the flag keeps
    // it from repeating.
    if (side() == 1 && sonararmado == 1) {
        sfx("snd_cargalargo");
        sonararmado = 0;
    }
}

bool Gunslinger::gun_drawn() const {
    // The idle sprite has frame numbers too, so the sprite must match as well. The cast drops the
    // fraction: 5.2 counts as 5.
    return sprite() == draw_sprite(side()) && static_cast<int>(frame) == kGunDrawnFrame;
}

void Gunslinger::on_key_pressed(int key) {
    // A testing key: H kills both gunslingers (only with --test-keys, and
    // never once the match is decided).
    if (key != kKillKey || !zr::test_keys_enabled()) return;
    if (kit::match_over() || kScores.decided()) return;
    muerto = 1;
}

// Death is only marked by muerto and carried out here, in his own step: the body takes his place
// where he stands and later writes the rival's winning score.
void Gunslinger::on_step() {
    if (muerto != 1) return;
    if (side() == 1)
        zr::spawn<obj_cow1_muerto>(x, y);
    else
        zr::spawn<obj_cow2_muerto>(x, y);
    destroy();
}

// A shot costs a bullet and kicks him back even when it misses; a press that fails a check costs
// nothing.
void Gunslinger::button_pressed() {
    Cylinder* gun = Cylinder::of_side(side());
    if (card_up() || someone_dead() || !gun_drawn() || !gun || !gun->ready()) return;

    zr::spawn<obj_chispa>(x + facing() * kMuzzleDx, y + kMuzzleDy);
    --gun->balas;
    // Measured from home, not from x, so quick shots don't add up: red goes from 370 to 358, blue
    // from 910 to 922.
    set_position(mix - facing() * kRecoil, y);
    set_timer(1, kRecoilFrames);

    obj_mira_normal* sight = zr::first<obj_mira_normal>();
    if (!sight) return;
    Gunslinger* rival = of_side(side() == 1 ? 2 : 1);
    const double score = kScores.of(side());
    const int aim = punteria();
    // The score stays as it is for now: the body and the killer's button write it later, on their
    // timers. Stopping the marker ends the sweep at once.
    auto kill = [&](int timer) {
        start_final_score(side(), timer);
        if (rival) rival->muerto = 1;
        sight->jugando = 0;
    };
    if (aim == 2) {
        if (obj_mira_verde* z = zr::first<obj_mira_verde>()) {
            z->hide();
            zr::spawn<obj_x2>(z->x, z->y + kPopupDy);
        }
        sfx("snd_herido2");
        // 2 becomes 4, but 3 + 2 reaches 5 and kills with timer 2, and 4 + 2 kills with timer 3,
        // which writes 6.
        if (score < 3) {
            zr::global(kScores.name(side())) = score + kHeadShot;
            if (rival)
                particles_at(kHeadBlood, rival->x, rival->y + kHeadBloodDy, "spr_part_sangre");
        } else {
            kill(score < 4 ? 2 : 3);
        }
    } else if (aim == 1) {
        if (obj_mira_amarillo* z = zr::first<obj_mira_amarillo>()) z->hide();
        sfx("snd_herido2");
        // 3 becomes 4; at 4 the shot kills and timer 2 writes 5.
        if (score < 4) {
            zr::global(kScores.name(side())) = score + kBodyShot;
            if (rival) particles_at(kBodyBlood, rival->x, rival->y, "spr_part_sangre");
        } else {
            kill(2);
        }
    }
}

ZR_DEFINE(obj_cow1) {
    t.sprite = "spr_cow1";
    t.anim_speed = kAnimSpeed;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}
ZR_DEFINE(obj_cow2) {
    t.sprite = "spr_cow2";
    t.anim_speed = kAnimSpeed;
    t.body = zr::BodyDef{.kind = zr::BodyKind::Static};
}

// ---- shadows -----------------------------------------------------------------------

void Follower::on_step() {
    // Follows the recoil too, and stays at the last x once he has fallen.
    if (const Gunslinger* g = Gunslinger::of_side(side())) x = g->x;
}

ZR_DEFINE(obj_smb) {
    t.sprite = "spr_smb";
    t.anim_speed = 0;
    t.depth = 20;
}
ZR_DEFINE(obj_smb2) {
    t.sprite = "spr_smb";
    t.anim_speed = 0;
    t.depth = 20;
}

// ---- muzzle flash --------------------------------------------------------------------

void obj_chispa::on_create() {
    // Each axis is drawn separately, so flashes differ in shape as well as size.
    xscale = zr::random_range(kFlashScaleMin, kFlashScaleMax);
    yscale = zr::random_range(kFlashScaleMin, kFlashScaleMax);
    set_timer(0, kFlashFrames);
    sfx("snd_disparo_pistola");
}

void obj_chispa::on_timer(int n) {
    if (n == 0) destroy();
}

ZR_DEFINE(obj_chispa) {
    t.sprite = "spr_chispa_j26";
    // Over its 10 frames the flash advances 10 x 0.4 = 4 pictures.
    t.anim_speed = 0.4;
    t.depth = -15;
}

}  // namespace game26
