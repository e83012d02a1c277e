// INI storage in the per-user data folder. Reads never fail and never wait (a
// missing, unreadable, malformed or not regular file reads as defaults);
// saves are atomic: a temporary file of a unique name in the same folder,
// created exclusively, flushed and synced, then renamed over the file.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace zr {

class IniFile {
public:
    // `name` is a file name inside the runtime's data folder, or a path.
    explicit IniFile(const std::string& name);
    ~IniFile();
    double read(const std::string& section, const std::string& key, double def) const;
    void write(const std::string& section, const std::string& key, double value);
    // Saves when something was written. False when the save failed (the old
    // file is then left as it was).
    bool close();
    const std::string& path() const { return path_; }

    // Test hook: the next save stops after writing the temporary file.
    static bool fail_before_rename;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    bool dirty_ = false;
    bool closed_ = false;
};

// The data folder: the driver's --data-dir, else SDL's per-user folder.
std::string data_path(const std::string& file);

}  // namespace zr
