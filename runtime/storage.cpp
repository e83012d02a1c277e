#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "runtime/storage.h"

#include <SDL.h>
#include <SimpleIni.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "runtime/files.h"
#include "runtime/runtime.h"

namespace zr {

bool IniFile::fail_before_rename = false;

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;  // a settings file is tiny; more is not ours

// Temporary files older than this are left over from a save that never
// finished (the game was killed in the middle); younger ones may belong to
// another copy of the game saving right now.
constexpr auto kStaleTemp = std::chrono::minutes(1);

void remove_stale_temps(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        // The fixed name of earlier versions is theirs too.
        if (n != name + ".tmp" && !ReplacingFile::is_temp_name(n, name)) continue;
        const fs::file_status st = it->symlink_status(ec);
        if (ec) continue;
        if (st.type() != fs::file_type::symlink) {
            const auto t = fs::last_write_time(it->path(), ec);
            if (ec || now - t < kStaleTemp) continue;
        }
        fs::remove(it->path(), ec);  // a link goes, never what it points to
    }
}

std::string format_number(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v == 0 ? 0.0 : v);
    else
        std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
}  // namespace

struct IniFile::Impl {
    CSimpleIniA ini{false, false, false};
};

std::string data_path(const std::string& file) {
    if (file.find('/') != std::string::npos) return file;
    std::string dir;
    try {
        dir = Runtime::get().data_dir;
    } catch (...) {
    }
    if (dir.empty()) {
        if (char* p = SDL_GetPrefPath("zorbling", "zorbling")) {
            dir = p;
            SDL_free(p);
        }
    }
    if (dir.empty()) dir = ".";
    if (dir.back() != '/') dir += '/';
    return dir + file;
}

IniFile::IniFile(const std::string& name)
    : impl_(std::make_unique<Impl>()), path_(data_path(name)) {
    // Only a regular file of a settings file's size is read, and nothing
    // waits: a FIFO, a device or a folder in its place reads as defaults (and
    // the next save puts a regular file there).
    std::string data;
    if (!read_regular_file(path_, kMaxFileBytes, data)) return;
    if (data.find('\0') != std::string::npos) return;  // binary: defaults
    if (impl_->ini.LoadData(data) < 0) impl_->ini.Reset();
}

IniFile::~IniFile() {
    if (!closed_) close();
}

double IniFile::read(const std::string& section, const std::string& key, double def) const {
    const char* v = impl_->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    if (end == v) return def;
    while (*end == ' ' || *end == '\t' || *end == '\r') ++end;
    if (*end != '\0' || !std::isfinite(d)) return def;
    return d;
}

void IniFile::write(const std::string& section, const std::string& key, double value) {
    impl_->ini.SetValue(section.c_str(), key.c_str(), format_number(value).c_str());
    dirty_ = true;
}

bool IniFile::close() {
    closed_ = true;
    if (!dirty_) return true;
    dirty_ = false;
    std::string text;
    if (impl_->ini.Save(text) < 0) return false;

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A temporary file of its own name for every save, so that two copies of
    // the game saving at once never write into each other's file.
    ReplacingFile out;
    if (!out.open(path_)) return false;
    if (!out.write(text) || fail_before_rename) {
        fail_before_rename = false;
        return false;  // the temporary file goes with `out`
    }
    if (!out.commit(true)) return false;
    remove_stale_temps(target);
    return true;
}

}  // namespace zr
