/*
 * Holds the version text as one compile-time constant that including files share.
 */
#pragma once
namespace zr {
inline constexpr const char* kVersion = "0.1.0";
}
