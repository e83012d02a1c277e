// The two fingers: pressing, pinning, strength, life and the scores derived
// from it, the pinned sound and the screen shake.
#include <algorithm>

#include "games/game38/game38.h"

namespace game38 {

namespace {

constexpr kit::BySide<const char*> kSprite{"spr_dedoiz", "spr_dedoder"};
constexpr kit::BySide<const char*> kPinnedSound{"snd_golpeado1", "snd_golpeado2"};

void define_finger(zr::TypeInfo& t, int side) {
    t.sprite = kSprite[side];
    t.anim_speed = 0;
    t.depth = kDepthFree;
}

}  // namespace

ZR_DEFINE(obj_dedoiz) {
    define_finger(t, 1);
}
ZR_DEFINE(obj_dedoder) {
    define_finger(t, 2);
}

Finger* Finger::of_side(int side) {
    return side == 1 ? static_cast<Finger*>(zr::first<obj_dedoiz>())
                     : static_cast<Finger*>(zr::first<obj_dedoder>());
}

Finger* Finger::rival() const {
    return of_side(kit::rival(side()));
}

// A bound still belongs to the lower score: with kLifeLoss at 1, a life of 100 is down to 80 after
// 20 frames of pin and gives 0, and the 21st frame gives the first point. Life below 0 gives 5 as
// well.
int Finger::points_for_life(double life) {
    if (life >= 80) return 0;
    if (life >= 60) return 1;
    if (life >= 40) return 2;
    if (life >= 20) return 3;
    if (life > 0) return 4;
    return 5;
}

void Finger::on_create() {
    xx = zr::camera().x;
    yy = zr::camera().y;
}

void Finger::on_step() {
    Finger* o = rival();
    const bool held = zr::key_held(own_key());
    // Appearance: a pinned finger lies under the other one.
    if (bloqueado == 1) {
        frame = 2;
        depth = kDepthPinned;
    } else {
        frame = posicion == 1 ? 1 : 0;
        depth = kDepthFree;
    }
    // A finger released while pinned waits in posicion 2; once the pin is over, this puts it back
    // up, since its release has already been handled.
    if (!held && bloqueado == 0) posicion = 0;
    if (held && o) {
        if (o->bloqueado == 0) {
            // Pressing on nothing drains the other and feeds this one. Both
            // sides stop draining at the same floor.
            if (o->fuerza > 0) o->fuerza -= kPressDrain;
            if (fuerza < kStrengthFull) fuerza += kPressFeed;
        } else if (fuerza > 0) {
            fuerza -= kPinCost;
        }
    }
    // This comes on top of kPressFeed, so a pinned finger that presses gains up to 4 a frame while
    // the pinner loses 6, its own 4 and the other's 2: from 100 the pin lasts about 17 frames
    // instead of 25.
    if (bloqueado == 1 || (!held && !zr::key_held(rival_key())))
        if (fuerza < kStrengthFull) fuerza += kRecovery;
    if (bloqueado == 1) vida -= kLifeLoss;
    if (!kit::match_over()) zr::global(kScores.name(kit::rival(side()))) = points_for_life(vida);
    if (bloqueado == 1) {
        if (puedesonar == 1) {
            kit::sfx(kPinnedSound[side()]);
            puedesonar = 0;
        }
    } else {
        puedesonar = 1;
    }
    // One finger shakes for both, so the camera is moved once a frame.
    if (side() == 1 && o) shake_camera();
}

void Finger::shake_camera() const {
    if (kit::match_over()) return;  // the overlay draws the room 1:1
    const Finger* o = rival();
    zr::Camera& c = zr::camera();
    if (bloqueado == 1 || (o && o->bloqueado == 1)) {
        // Offsets are taken from the rest point, not from the last position, so the view cannot
        // drift.
        c.x = xx + zr::random_range(-kShake, kShake);
        c.y = yy + zr::random_range(-kShake, kShake);
    } else {
        c.x = xx;
        c.y = yy;
    }
}

void Finger::on_key_pressed(int k) {
    if (k != own_key()) return;
    Finger* o = rival();
    // A press that begins in the same frame as the other's is not one made
    // while the other was down, whichever finger's handler runs first.
    if (o) presione = o->posicion == 1 && !zr::key_pressed(rival_key()) ? 2 : 1;
    // presione has to be worked out before this, because it reads the other's posicion, which is
    // cleared here.
    if (fuerza <= 0 && zr::key_held(rival_key())) {
        posicion = 1;
        if (o) o->posicion = 0;
    }
    if (side() == 1)
        zr::spawn<obj_rastro_dedos>(x + kRedMarkDx, y + kRedMarkDy);
    else
        zr::spawn<obj_rastro_dedos2>(x + kBlueMarkDx, y + kBlueMarkDy);
    recuperarme = 0;
}

void Finger::on_key_held(int k) {
    if (k != own_key() || recuperarme != 0) return;
    Finger* o = rival();
    if (bloqueado == 0 && o) {
        // This is also how a pin turns round. A pinned finger pressed anew has presione 2; when
        // the pinner runs dry, its own call clears bloqueado below but leaves its own posicion at
        // 1, so the next call for the freed finger pins it.
        if (o->posicion == 1 && presione == 2 && fuerza > 0) {
            o->bloqueado = 1;
            depth = kDepthFree;
            o->depth = kDepthPinned;
            posicion = 1;
        } else if (o->posicion == 0) {
            posicion = 1;
        }
    }
    if (fuerza <= 0) {
        // Out of strength: the pin ends and holding on does nothing more
        // until the next press.
        if (o) {
            o->bloqueado = 0;
            o->posicion = 0;
        }
        recuperarme = 1;
    }
}

void Finger::on_key_released(int k) {
    if (k != own_key()) return;
    if (bloqueado == 0) {
        posicion = 0;
        depth = kDepthFree;
    } else {
        // posicion 2 matches neither branch of the rival's on_key_held(), while bloqueado keeps
        // the finger pinned until the rival lets go or runs out of strength.
        posicion = 2;
        depth = kDepthPinned;
    }
    if (Finger* o = rival()) o->bloqueado = 0;
}

void Finger::on_draw() {
    draw_self();
    draw_bars();
}

void Finger::draw_bars() const {
    const zr::Entity* anchor = side() == 1
                                   ? static_cast<zr::Entity*>(zr::first<obj_redondo1_dedos>())
                                   : static_cast<zr::Entity*>(zr::first<obj_redondo2_dedos>());
    if (!anchor) return;
    const auto height = [](const char* sprite) {
        const zr::SpriteInfo* info = zr::Sprites::get().find(sprite);
        return info ? info->height : 0;
    };
    const double mirror = side() == 1 ? 1 : -1;
    // fuerza can pass below 0, as a frame of pinning takes 4 even from the last 2, so it is
    // clamped before it becomes a width. A strength of 50 gives 183 pixels.
    const double strength = std::max(0.0, fuerza) * kStrengthBarScale;
    const double life = std::max(0.0, vida) * kLifeBarScale;
    if (strength > 0)
        zr::draw_sprite_part("spr_fuerza_dedos", 0, 0, 0, strength, height("spr_fuerza_dedos"),
                             anchor->x + mirror * kStrengthBarDx, anchor->y + kStrengthBarDy,
                             mirror);
    if (life > 0)
        zr::draw_sprite_part("spr_vida_dedos", 0, 0, 0, life, height("spr_vida_dedos"),
                             anchor->x + mirror * kLifeBarDx, anchor->y + kLifeBarDy, mirror);
}

}  // namespace game38
