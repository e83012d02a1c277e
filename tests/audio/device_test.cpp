// The SDL2_mixer device with no sound card (SDL's dummy driver, or a driver
// that does not exist), and the runtime's "is it playing" from preset lengths.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "runtime/audio_sdl.h"
#include "runtime/runtime.h"
#include "runtime/synth.h"

namespace {

using namespace std::chrono_literals;

const std::string kFixtures = ZORBLING_SOURCE_DIR "/tests/audio/fixtures";

const std::map<std::string, zr::synth::Preset>& fixture_presets() {
    static const auto loaded = [] {
        const auto errors = zr::load_sound_presets_from(kFixtures);
        EXPECT_TRUE(errors.empty());
        return true;
    }();
    (void)loaded;
    return zr::sound_presets();
}

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverEnv {
public:
    explicit AudioDriverEnv(const char* value) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    ~AudioDriverEnv() {
        if (had_)
            setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string old_;
    bool had_ = false;
};

// Waits until pred holds (the dummy driver plays in real time).
template <class F>
bool within(std::chrono::milliseconds limit, F pred) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST(SoundDevice, DummyDriverPlaysOneShotsForTheirLengthAndLoopsUntilStopped) {
    AudioDriverEnv env("dummy");
    zr::SdlAudio dev(fixture_presets());
    ASSERT_TRUE(dev.is_open());
    EXPECT_EQ(dev.driver(), "dummy");
    EXPECT_GT(dev.rate(), 0);

    dev.play("snd_t_nothing", false, 1.0);  // unknown: nothing happens
    EXPECT_EQ(dev.playing("snd_t_nothing"), 0);
    EXPECT_EQ(dev.prepared(), 0);  // rendered on first play, not before

    dev.play("snd_t_tono", false, 1.0);  // 0.3 s
    dev.play("snd_t_lluvia", true, 0.5);
    EXPECT_EQ(dev.playing("snd_t_tono"), 1);
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 1);
    EXPECT_EQ(dev.prepared(), 2);
    EXPECT_TRUE(within(3000ms, [&] { return dev.playing("snd_t_tono") == 0; }));
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 1);  // a 1 s loop, still going

    dev.stop("snd_t_lluvia");
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 0);
    EXPECT_TRUE(within(500ms, [&] { return dev.busy_channels() == 0; }));  // really silent
    dev.stop("snd_t_lluvia");  // again, and names never played: nothing
    dev.stop("snd_t_nothing");

    // Odd gains are clamped, not passed on.
    dev.play("snd_t_golpe1", false, -3);
    dev.play("snd_t_golpe2", false, std::nan(""));
    dev.play("snd_t_capas", false, 40);
    EXPECT_EQ(dev.playing("snd_t_capas"), 1);
    dev.stop_all();
    EXPECT_EQ(dev.playing("snd_t_capas") + dev.playing("snd_t_golpe1"), 0);
    EXPECT_TRUE(within(500ms, [&] { return dev.busy_channels() == 0; }));
}

TEST(SoundDevice, StoppingOneSoundLeavesTheOthersEvenWhenEveryChannelIsBusy) {
    AudioDriverEnv env("dummy");
    zr::SdlAudio dev(fixture_presets());
    ASSERT_TRUE(dev.is_open());
    for (int i = 0; i < zr::SdlAudio::kChannels - 1; ++i) dev.play("snd_t_motor", true, 0.2);
    dev.play("snd_t_sirena", true, 0.2);
    EXPECT_EQ(dev.playing("snd_t_motor"), zr::SdlAudio::kChannels - 1);

    // No channel is free: this one is dropped, and stopping it must not stop the rest.
    dev.play("snd_t_lluvia", true, 1.0);
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 0);
    dev.stop("snd_t_lluvia");
    dev.stop("snd_t_sirena");
    std::this_thread::sleep_for(60ms);  // past the stopped loop's fade
    EXPECT_EQ(dev.playing("snd_t_motor"), zr::SdlAudio::kChannels - 1);
    EXPECT_EQ(dev.playing("snd_t_sirena"), 0);

    // The freed channel is used again once the fade is over.
    EXPECT_TRUE(within(2000ms, [&] {
        dev.play("snd_t_lluvia", true, 1.0);
        return dev.playing("snd_t_lluvia") == 1;
    }));
    // Stopped straight after starting (still fading in): it stops all the same.
    dev.stop_all();
    EXPECT_EQ(dev.playing("snd_t_motor"), 0);
    EXPECT_TRUE(within(500ms, [&] { return dev.busy_channels() == 0; }));
}

TEST(SoundDevice, PauseHoldsSoundsWhereTheyAre) {
    AudioDriverEnv env("dummy");
    zr::SdlAudio dev(fixture_presets());
    ASSERT_TRUE(dev.is_open());
    // SDL_mixer marks a paused channel with SDL_GetTicks(), and a tick count of
    // 0 reads as "not paused": let the first millisecond of SDL pass.
    while (SDL_GetTicks() < 5) std::this_thread::sleep_for(1ms);
    dev.play("snd_t_tono", false, 1.0);
    dev.pause_all(true);
    dev.play("snd_t_golpe1", false, 1.0);  // while away: not worth starting
    dev.play("snd_t_lluvia", true, 1.0);   // loops start paused
    EXPECT_EQ(dev.playing("snd_t_golpe1"), 0);
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 1);
    std::this_thread::sleep_for(500ms);  // longer than snd_t_tono
    EXPECT_EQ(dev.playing("snd_t_tono"), 1);
    dev.pause_all(false);
    EXPECT_TRUE(within(3000ms, [&] { return dev.playing("snd_t_tono") == 0; }));
    EXPECT_EQ(dev.playing("snd_t_lluvia"), 1);
}

TEST(SoundDevice, NoUsableDriverFallsBackToDummyOrStaysSilent) {
    {
        AudioDriverEnv env("no_such_driver");
        const auto t0 = std::chrono::steady_clock::now();
        zr::SdlAudio dev(fixture_presets());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s);  // never hangs
        ASSERT_TRUE(dev.is_open());
        EXPECT_EQ(dev.driver(), "dummy");
        dev.play("snd_t_tono", false, 1.0);
        EXPECT_EQ(dev.playing("snd_t_tono"), 1);
        EXPECT_STREQ(std::getenv("SDL_AUDIODRIVER"), "no_such_driver");
    }
    {
        AudioDriverEnv env("no_such_driver");
        zr::SdlAudio dev(fixture_presets(), {"nor_this_one"});
        EXPECT_FALSE(dev.is_open());
        EXPECT_EQ(dev.driver(), "");
        dev.play("snd_t_tono", false, 1.0);
        dev.play("snd_t_lluvia", true, 1.0);
        EXPECT_EQ(dev.playing("snd_t_tono"), 0);
        dev.pause_all(true);
        dev.stop("snd_t_lluvia");
        dev.stop_all();
        dev.pause_all(false);
        dev.prepare_in_background(1000);
        dev.finish_preparing();
        EXPECT_EQ(dev.prepared(), 0);
    }
    // The next device opens normally again: the fallback left no driver forced.
    AudioDriverEnv env("dummy");
    zr::SdlAudio dev(fixture_presets());
    EXPECT_TRUE(dev.is_open());
}

TEST(SoundDevice, TheGameDeviceRendersAtStartUpInTheBackgroundButNotHeadless) {
    AudioDriverEnv env("dummy");
    fixture_presets();
    EXPECT_EQ(zr::make_audio_device(true), nullptr);
    auto dev = zr::make_audio_device(false);
    ASSERT_NE(dev, nullptr);
    auto* sdl = dynamic_cast<zr::SdlAudio*>(dev.get());
    ASSERT_NE(sdl, nullptr);
    // Sounds play at once while the others are still being rendered.
    for (const char* name : {"snd_t_capas", "snd_t_tono", "snd_t_lluvia"}) {
        sdl->play(name, false, 1.0);
        EXPECT_EQ(sdl->playing(name), 1) << name;
    }
    sdl->finish_preparing();
    EXPECT_GE(sdl->prepared(), 3);
    EXPECT_LE(sdl->prepared(), static_cast<int>(zr::sound_presets().size()));
    sdl->stop_all();
}

// ---- the runtime ---------------------------------------------------------------------

void define_room() {
    zr::RoomDef r;
    r.name = "room_t_audio";
    zr::RoomRegistry::get().define(r);
}

TEST(SoundRuntime, IsPlayingLastsThePresetLength) {
    fixture_presets();
    define_room();
    zr::Runtime rt;
    rt.headless = true;
    rt.start("room_t_audio");
    // 0.3 s at 60 fps is 18 frames; 0.6 s (a delayed layer ends last) 36.
    rt.play_sound("snd_t_tono");
    rt.play_sound("snd_t_capas");
    rt.play_sound("snd_t_lluvia", true);
    int tono = 0, capas = 0;
    for (int f = 0; f < 200; ++f) {
        tono += rt.sound_playing("snd_t_tono");
        capas += rt.sound_playing("snd_t_capas");
        rt.run_frame();
    }
    EXPECT_EQ(tono, 18);
    EXPECT_EQ(capas, 36);
    EXPECT_TRUE(rt.sound_playing("snd_t_lluvia"));
    rt.stop_sound("snd_t_lluvia");
    EXPECT_FALSE(rt.sound_playing("snd_t_lluvia"));

    // At 30 fps the same sound lasts 9 frames.
    rt.set_fps(30);
    rt.play_sound("snd_t_tono");
    int frames = 0;
    while (rt.sound_playing("snd_t_tono") && frames < 100) rt.run_frame(), ++frames;
    EXPECT_EQ(frames, 9);
}

TEST(SoundRuntime, PlaysThroughAnAttachedDevice) {
    AudioDriverEnv env("dummy");
    fixture_presets();
    define_room();
    zr::SdlAudio dev(fixture_presets());
    ASSERT_TRUE(dev.is_open());
    zr::Runtime rt;
    rt.set_audio_device(&dev);
    rt.start("room_t_audio");
    rt.play_sound("snd_t_motor", true, 0.5);
    rt.play_sound("snd_t_tono");
    EXPECT_EQ(dev.playing("snd_t_motor"), 1);
    EXPECT_EQ(dev.playing("snd_t_tono"), 1);
    rt.stop_sound("snd_t_motor");
    EXPECT_EQ(dev.playing("snd_t_motor"), 0);
    EXPECT_EQ(dev.playing("snd_t_tono"), 1);
    rt.stop_all_sounds();
    EXPECT_EQ(dev.playing("snd_t_tono"), 0);
    rt.set_audio_device(nullptr);
}

}  // namespace
