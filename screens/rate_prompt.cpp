/*
 * Runs a two-question dialog whose parts talk only through one global state number. Creating the
 * card resets the state and spawns the panel and the two answers. The answers then move the state
 * on and leave a value in the visit counter, and each part polls the state in its own step and
 * destroys itself once it reads 2, so no part has to hold a pointer to another.
 */
#include "screens/rate_prompt.h"

#include "kit/shared.h"
#include "screens/language.h"
#include "screens/links.h"

namespace {

enum Estado { kFirstQuestion = 0, kSecondQuestion = 1, kClosing = 2 };

// What the answers leave in the visit counter: the prompt opens only when the
// counter equals 20, so 22 means never again and -50 means 70 visits on.
constexpr int kNeverAgain = 22;
constexpr int kAskLater = -50;

zr::Value& estadorate() {
    return zr::global("estadorate");
}
bool closing() {
    return estadorate().as_int() == kClosing;
}

}  // namespace

ZR_DEFINE(obj_cartel_rate) {
    t.sprite = "spr_rate_ing";
    t.depth = -310;
}

void obj_cartel_rate::on_create() {
    // Clears the 2 an earlier prompt leaves behind, which would make every part destroy itself at
    // its first step.
    estadorate() = kFirstQuestion;
    kit::sfx("snd_gotita");
    anim_speed = 0;
    set_sprite(screens::spanish() ? "spr_rate_es" : "spr_rate_ing");
    zr::spawn<obj_fondo_rate>(640, 360);
    zr::spawn<obj_sirate>(384, 576);
    zr::spawn<obj_norate>(896, 576);
}

void obj_cartel_rate::on_step() {
    const int e = estadorate().as_int();
    if (e == kFirstQuestion) frame = 0;
    if (e == kSecondQuestion) frame = 1;
    if (e == kClosing) destroy();
}

ZR_DEFINE(obj_fondo_rate) {
    t.sprite = "spr_fondo_alpha";
    t.depth = -300;
}

void obj_fondo_rate::on_create() {
    xscale = 300;
    yscale = 150;
    alpha = 0.8;
}

void obj_fondo_rate::on_step() {
    if (closing()) destroy();
}

ZR_DEFINE(obj_sirate) {
    t.sprite = "spr_sirate";
    t.depth = -320;
}

void obj_sirate::on_create() {
    anim_speed = 0;
    frame = screens::spanish() ? 1 : 0;
}

void obj_sirate::on_step() {
    if (closing()) {
        destroy();
        return;
    }
    // The pointer handlers set only xscale; copying it here makes this button shrink evenly.
    yscale = xscale;
}

void obj_sirate::on_pointer_pressed() {
    kit::sfx("snd_click");
    xscale = 0.9;
}

void obj_sirate::on_pointer_left() {
    xscale = 1;
}

void obj_sirate::on_pointer_released() {
    const int e = estadorate().as_int();
    // One release takes one step: the first turns 0 into 1, and only a second one opens the store.
    if (e == kFirstQuestion) {
        estadorate() = kSecondQuestion;
    } else if (e == kSecondQuestion) {
        zr::open_link(screens::kStoreLink);
        zr::global("cartelrate") = kNeverAgain;
        estadorate() = kClosing;
    }
    xscale = 1;
}

ZR_DEFINE(obj_norate) {
    t.sprite = "spr_norate";
    t.anim_speed = 0;
    t.depth = -320;
}

void obj_norate::on_step() {
    if (closing()) destroy();
}

// Only the horizontal scale: the button squeezes sideways.
void obj_norate::on_pointer_pressed() {
    kit::sfx("snd_click");
    xscale = 0.9;
}

// A finger sliding off lets the button spring back, as the yes button does.
void obj_norate::on_pointer_left() {
    xscale = 1;
}

void obj_norate::on_pointer_released() {
    const int e = estadorate().as_int();
    if (e == kFirstQuestion) {
        zr::global("cartelrate") = kNeverAgain;
        estadorate() = kClosing;
    } else if (e == kSecondQuestion) {
        estadorate() = kClosing;
        // Counting up from -50, the counter needs 70 more visits to equal 20 again.
        zr::global("cartelrate") = kAskLater;
    }
    xscale = 1;
}
