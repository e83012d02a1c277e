#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/runtime.h"
#include "runtime/storage.h"

namespace zr {

bool IniFile::fail_before_rename = false;

namespace {
constexpr size_t kMaxFileBytes = 1 << 20;  // a settings file is tiny; more is not ours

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

IniFile::IniFile(const std::string& name) : impl_(std::make_unique<Impl>()), path_(data_path(name)) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    std::string data;
    // Read in small pieces: a settings file is a few hundred bytes.
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        data.append(buf, static_cast<size_t>(in.gcount()));
        if (data.size() > kMaxFileBytes) return;  // not a settings file: defaults
    }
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
    const std::string tmp = path_ + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t off = 0;
    bool ok = true;
    while (off < text.size()) {
        const ssize_t w = ::write(fd, text.data() + off, text.size() - off);
        if (w <= 0) {
            ok = false;
            break;
        }
        off += static_cast<size_t>(w);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok || fail_before_rename) {
        fail_before_rename = false;
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace zr
