// One input of the settings-file fuzzer: the same bytes as the settings file
// and as the privacy file, read the way the game reads them at start-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzcheck {

// Writes the bytes into `dir` as both files and reads them with the game's
// readers (the runtime's current instance holds the globals). Then saves what
// was read and reads it again. Returns "" when every global read is valid and
// reads back equal, else what was wrong.
std::string settings_and_policy(const std::string& dir, const uint8_t* data, size_t size);

}  // namespace fuzzcheck
