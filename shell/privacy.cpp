/*
 * Holds the player at the policy screen until acceptance is on file. The check entity copies the
 * stored answer into the global `politica` and picks the room: room0 when accepted, the policy
 * screen otherwise. On that screen the tick box flips the global, and both the box and the play
 * button copy it into their frame at every step, so the two never talk to each other directly. The
 * file changes only when the play button is released, which also leads on to room0 if the button
 * shows its active frame.
 */
#include "shell/privacy.h"

#include "runtime/api.h"
#include "shell/build_settings.h"
#include "shell/settings.h"

namespace {

// The policy screen's look.
constexpr uint32_t kInk = 0x1E1B2E;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGold = 0xFFC93C;
constexpr uint32_t kSoft = 0xCFC9E8;  // body text on the dark card
constexpr double kTitleScale = 1.2, kBodyScale = 0.6, kLabelScale = 0.62;
// The four body lines land at y 226, 262, 298 and 334, between the title at 166 and the link
// placed at 400.
constexpr double kTitleY = 166, kBodyTop = 226, kBodyStep = 36;
constexpr double kPressScale = 0.94;

// A translation must fill all four body lines: a missing initialiser leaves a null pointer, and
// the drawing loop does not check for one.
struct Texts {
    const char* title;
    const char* body[4];
    const char* link;
    const char* accept;
    const char* play;
    const char* hint;
};

constexpr Texts kEnglish = {
    "Privacy policy",
    {"Welcome to Zorbling! Before the first match, please",
     "take a moment to read how the game treats your data.",
     "Scores and settings stay on this device. The ads",
     "shown in the game may use your advertising ID."},
    "Read the privacy policy",
    "I have read and accept the privacy policy",
    "PLAY",
    "Tick the box to continue",
};

constexpr Texts kSpanish = {
    "Política de privacidad",
    {"¡Bienvenido a Zorbling! Antes de la primera partida,",
     "tómate un momento para leer cómo trata el juego tus datos.",
     "Los puntajes y los ajustes se quedan en este dispositivo.",
     "Los anuncios del juego pueden usar tu ID de publicidad."},
    "Leer la política de privacidad",
    "He leído y acepto la política de privacidad",
    "JUGAR",
    "Marca la casilla para continuar",
};

// Spanish for the device language "es", English for every other one.
const Texts& texts() {
    return shell::policy_in_spanish() ? kSpanish : kEnglish;
}

zr::TextStyle label(double scale, uint32_t color, zr::HAlign h = zr::HAlign::Center) {
    zr::TextStyle st;
    st.font = "fnt_name";
    st.scale = scale;
    st.color = color;
    st.halign = h;
    st.valign = zr::VAlign::Middle;
    return st;
}

bool ticked() {
    return zr::global("politica").num() == 1;
}

// Every press on the screen is heard, while the sound switch is on.
void sfx(const char* name) {
    if (zr::global("sonido").num() == 1) zr::play_sound(name);
}

}  // namespace

// ---- the privacy file -------------------------------------------------------------------

int shell::read_policy() {
    zr::IniFile ini(kPrivacyFile);
    // A missing key reads as 0, so a first run counts as not accepted.
    const double v = ini.read(kPrivacySection, kPrivacyKey, 0);
    ini.close();
    return v == 1 ? 1 : 0;
}

void shell::write_policy(int accepted) {
    zr::IniFile ini(kPrivacyFile);
    // Only 0 or 1 ever reaches the file, whatever number the caller passes.
    ini.write(kPrivacySection, kPrivacyKey, accepted == 1 ? 1 : 0);
    ini.close();
}

bool shell::policy_in_spanish() {
    return zr::device_language() == "es";
}

// ---- the check ---------------------------------------------------------------------------

ZR_DEFINE(obj_controlador_pol) {
    // It has to outlive room_prev_pol, because its step is what notices that the policy screen has
    // been left.
    t.persistent = true;
}

void obj_controlador_pol::on_create() {
    // Set before the room change: the box and the button take their first frame from this global
    // when they are created.
    zr::global("politica") = shell::read_policy();
    if (zr::global("politica").num() == 0) {
        // The screen's sounds follow the switch a player may have set in an
        // earlier run; the controller reads the whole file again later.
        zr::global("sonido") = shell::stored_sound_on() ? 1 : 0;
        // Relies on the room order, where the policy screen comes right after room_prev_pol.
        zr::room_goto_next();  // room_privacypol
    } else {
        // Named outright, since the next room in the order would be the policy screen.
        zr::room_goto("room0");
        destroy();
    }
}

// It ends as soon as the gate is passed.
void obj_controlador_pol::on_step() {
    const std::string& room = zr::room();
    if (room != "room_prev_pol" && room != "room_privacypol") destroy();
}

// ---- the policy screen -----------------------------------------------------------------------

ZR_DEFINE(obj_texto_pol) {
    t.sprite = "spr_escudo_pol";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_texto_pol::on_draw() {
    draw_self();  // the shield above the title
    const Texts& tx = texts();
    zr::draw_text(tx.title, 640, kTitleY, label(kTitleScale, kWhite));
    for (int i = 0; i < 4; ++i)
        zr::draw_text(tx.body[i], 640, kBodyTop + i * kBodyStep, label(kBodyScale, kSoft));
}

ZR_DEFINE(obj_terminos) {
    t.sprite = "spr_terminos";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_terminos::on_pointer_pressed() {
    sfx("snd_enlacepol");
    zr::open_link(shell::kPrivacyLink);
}

void obj_terminos::on_draw() {
    draw_self();
    zr::draw_text(texts().link, x + 22, y - 2, label(kLabelScale, kGold));
}

ZR_DEFINE(obj_checkbox) {
    t.sprite = "spr_checkbox";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_checkbox::on_create() {
    // The frame stands for the tick here, so the sprite must not animate by itself.
    anim_speed = 0;
    frame = ticked() ? 1 : 0;
}

void obj_checkbox::on_step() {
    frame = ticked() ? 1 : 0;
}

void obj_checkbox::on_pointer_pressed() {
    zr::global("politica") = ticked() ? 0 : 1;
    // ticked() now sees the flipped value: a press on an empty box has just set 1 and plays
    // snd_marcarpol.
    sfx(ticked() ? "snd_marcarpol" : "snd_desmarcarpol");
}

void obj_checkbox::on_draw() {
    draw_self();
    zr::draw_text(texts().accept, x + 44, y, label(kLabelScale, kWhite, zr::HAlign::Left));
}

ZR_DEFINE(obj_play_policy) {
    t.sprite = "spr_play_policy";
    t.anim_speed = 0;
    t.depth = -10;
}

void obj_play_policy::on_create() {
    anim_speed = 0;
    frame = ticked() ? 1 : 0;
}

void obj_play_policy::on_step() {
    // Polled at each step, so the button follows the box without the box knowing about it.
    frame = ticked() ? 1 : 0;
}

void obj_play_policy::on_pointer_pressed() {
    xscale = yscale = kPressScale;
    sfx("snd_botonpol");
}

// Undoes the shrink of the press when the pointer slides off the button.
void obj_play_policy::on_pointer_left() {
    xscale = yscale = 1;
}

// The choice is stored on every release, ticked or not; only ticked leads on.
void obj_play_policy::on_pointer_released() {
    xscale = yscale = 1;
    // Stored before the room change below; with the box empty this writes 0.
    shell::write_policy(ticked() ? 1 : 0);
    // The frame is set to 0 or 1, so 0.5 tells the two looks apart without an exact comparison.
    sfx(frame >= 0.5 ? "snd_jugarpol" : "snd_nopol");
    if (frame >= 0.5) zr::room_goto("room0");
}

void obj_play_policy::on_key_pressed(int key) {
    // Nothing is written here, so a tick not yet confirmed with the play button is not stored.
    if (key == zr::KEY_BACK) zr::send_to_background();
}

void obj_play_policy::on_draw() {
    draw_self();
    const bool on = frame >= 0.5;
    // The label shrinks with the button: pressed, its scale is 0.95 * 0.94 = 0.893 and its offset
    // 22 * 0.94 = 20.68.
    zr::TextStyle st = label(0.95 * xscale, on ? kInk : 0x8A85A0);
    zr::draw_text(texts().play, x + 22 * xscale, y - 2, st);
    if (!on) zr::draw_text(texts().hint, x, y + 62, label(0.5, kSoft));
}

// ---- next-room button ---------------------------------------------------------------------------

ZR_DEFINE(rom_goto_nxt) {
    t.sprite = "spr_goto_nxt";
    t.depth = -30;
}

void rom_goto_nxt::on_create() {
    anim_speed = 0;
}

void rom_goto_nxt::on_pointer_pressed() {
    zr::room_goto_next();
}

// ---- rooms
// ---------------------------------------------------------------------------------------

// Left in its first frame, to the policy screen or straight to the game.
ZR_ROOM(room_prev_pol) {
    r.fps = 30;
    r.background = 0x2B2250;
    r.background_sprite = "spr_fondo_pol";
    r.physics.enabled = false;
    r.place("DemoControl", 0, 0);  // the confetti controller, persistent from here on
    r.place("obj_controlador_pol", 0, 0);
}

ZR_ROOM(room_privacypol) {
    r.background = 0x2B2250;
    r.background_sprite = "spr_fondo_pol";
    r.physics.enabled = false;
    r.place("obj_texto_pol", 640, 96);
    r.place("obj_terminos", 640, 400);
    // The label starts 44 to the right of the box, at x 400, and is left-aligned.
    r.place("obj_checkbox", 356, 486);
    r.place("obj_play_policy", 640, 568);
}
