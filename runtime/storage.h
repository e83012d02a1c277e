// INI storage in the per-user data folder. Reads never fail (a missing,
// unreadable or malformed file reads as defaults); saves are atomic: a
// temporary file in the same folder, flushed and synced, then renamed.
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
