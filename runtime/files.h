// Careful file access for the runtime's own files (settings, dumps, pictures):
// only regular files are read, and never with a blocking open; a file is
// replaced whole or not at all, through a temporary file of a unique name in
// the same folder, created exclusively and never through a link.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zr {

// Reads `path` into `out` when it is a regular file (a link to one counts) of
// at most `max_bytes`. Anything else (missing, a FIFO, a device, a folder, too
// big, unreadable) gives false and an empty `out`; nothing ever waits.
bool read_regular_file(const std::string& path, size_t max_bytes, std::string& out);

// A new version of a file. The temporary file exists from open() on; the
// target is untouched until commit() renames the temporary file over it.
// Destroyed without a commit, the temporary file is removed.
class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { discard(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file beside `target`. False when the folder does
    // not take it or the target is a folder.
    bool open(const std::string& target);
    bool is_open() const { return fd_ >= 0; }
    bool write(std::string_view data);  // all of it, or false
    // Renames the temporary file over the target. `durable`: the data and the
    // rename are synced to the disk first and after. False after any failed
    // write, and then the target is as it was.
    bool commit(bool durable);
    void discard();  // removes the temporary file; the target stays as it was

    // Where the data goes until the commit (for writers that open by name).
    const std::string& temp_path() const { return temp_; }
    const std::string& target() const { return target_; }

    // Whether `name` (a file name, no folder) is one of the temporary files
    // this class makes for a target named `target_name`.
    static bool is_temp_name(const std::string& name, const std::string& target_name);

private:
    int fd_ = -1;
    bool failed_ = false;
    std::string target_, temp_;
};

}  // namespace zr
