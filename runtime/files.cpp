/*
 * Reads small regular files under a size cap, and replaces files by writing a temporary sibling
 * and renaming it over the target. A replacement runs open, write as often as needed, then commit;
 * discard abandons it at any point. The descriptor, the temporary name and a failure flag carry
 * the state between these calls, so one failed write makes the later commit refuse the rename.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

namespace zr {

namespace {
constexpr char kTempMark[] = ".tmp-";
constexpr size_t kTempLetters = 6;
// is_temp_name tests for these same ranges by hand, so a change here must be made there too.
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// "saves/a.ini" gives "saves", "/a.ini" gives "/", and a bare "a.ini" gives ".", so the result can
// always be opened as a folder.
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Letters for temporary names: different in every process and every call
// (a forked child seeds its own).
std::string random_letters() {
    thread_local std::mt19937_64 rng;
    thread_local pid_t seeded_for = 0;
    if (seeded_for != getpid()) {
        seeded_for = getpid();
        std::random_device rd;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        rng.seed((static_cast<uint64_t>(rd()) << 32) ^ rd() ^ static_cast<uint64_t>(now) ^
                 (static_cast<uint64_t>(seeded_for) << 17));
    }
    std::string s(kTempLetters, 'a');
    // The minus one leaves out the string's closing NUL, so the index runs from 0 to 35.
    for (char& c : s) c = kLetters[rng() % (sizeof kLetters - 1)];
    return s;
}

void sync_folder(const std::string& dir) {
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    ::fsync(dfd);
    ::close(dfd);
}
}  // namespace

bool read_regular_file(const std::string& path, size_t max_bytes, std::string& out) {
    out.clear();
    // Look before opening: opening a FIFO waits for a writer, and opening a
    // device can do things.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<unsigned long long>(st.st_size) > max_bytes) return false;
    // It may have been swapped since: never wait in the open, and look again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buf[4096];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The size from stat is only an early refusal; this check enforces the limit, overshooting
        // by at most one 4096-byte buffer before the loop ends.
        if (out.size() > max_bytes) ok = false;  // grew while being read
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

bool ReplacingFile::open(const std::string& target) {
    // An object opened again first drops its unfinished temporary file.
    discard();
    failed_ = false;
    target_ = target;
    struct stat st;
    if (::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return false;
    }
    // A name taken (by another copy of the game, or planted as a link) is
    // never reused: O_EXCL fails on any existing name, links included.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string tmp = target + kTempMark + random_letters();
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = std::move(tmp);
            return true;
        }
        // Only a taken name is worth another try; a missing folder or a refused permission would
        // fail the same way each time.
        if (errno != EEXIST) return false;
    }
    return false;
}

bool ReplacingFile::write(std::string_view data) {
    if (fd_ < 0 || failed_) return false;
    while (!data.empty()) {
        const ssize_t w = ::write(fd_, data.data(), data.size());
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            // Part of the data may already be in the file, so the flag stays set until the next
            // open.
            failed_ = true;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(w));
    }
    return true;
}

bool ReplacingFile::commit(bool durable) {
    if (fd_ < 0) return false;
    bool ok = !failed_;
    if (ok && durable && ::fsync(fd_) != 0) ok = false;
    // Closing can report a delayed write error, so it comes before the rename, while the old
    // target is still in place.
    if (::close(fd_) != 0) ok = false;
    fd_ = -1;
    if (ok && std::rename(temp_.c_str(), target_.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
    // The rename is an entry in the folder, so the folder needs its own sync; a failure there does
    // not change the result.
    if (durable) sync_folder(folder_of(target_));
    return true;
}

void ReplacingFile::discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool ReplacingFile::is_temp_name(const std::string& name, const std::string& target_name) {
    const std::string mark = target_name + kTempMark;
    // For "a.ini" the mark is "a.ini.tmp-", 10 characters, so only names of exactly 16 go on to
    // the letter check.
    if (name.size() != mark.size() + kTempLetters || name.compare(0, mark.size(), mark) != 0)
        return false;
    for (size_t i = mark.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace zr
