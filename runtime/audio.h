// The audio device behind the runtime's sound calls. Without a device (or
// headless) the game runs silently; the runtime still tracks what plays.
#pragma once

#include <string>

namespace zr {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void play(const std::string& name, bool loop, double gain) = 0;
    virtual void stop(const std::string& name) = 0;
    virtual void stop_all() = 0;
    virtual void pause_all(bool paused) = 0;
};

}  // namespace zr
