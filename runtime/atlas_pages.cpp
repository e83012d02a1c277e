/*
 * Turns atlas page files into RGBA pixels, either a band of rows at a time through QoiRows or
 * whole through load_page_pixels, which decodes the file as one band. The catalogue of parsed
 * indexes is built once and tells the start-up decoding which pages to take. Worker threads then
 * fill one result slot per page, and take_start_pages joins them before it moves the slots out.
 * The mutex guards starting and taking; the workers divide the pages through an atomic counter.
 */
#include "runtime/atlas_pages.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "runtime/assets.h"
#include "runtime/sprite_format.h"

namespace zr {

namespace {

// Larger pictures than this are not atlas pages of this game (pages are at
// most 2047 x 2047; an oversized sprite gets one of its own).
constexpr uint32_t kMaxSide = 16384;

// Header numbers are big-endian: bytes 00 00 07 FF give 2047 on any machine.
uint32_t be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

struct StartDecode {
    std::mutex mutex;
    std::vector<std::thread> workers;
    std::vector<PagePixels> pages;
    // Stays true after the pages are taken, so the decoding starts at most once per process.
    bool started = false;
    ~StartDecode() {
        // Workers nobody took must still be joined: destroying a joinable std::thread ends the
        // program.
        for (std::thread& t : workers) t.join();
    }
};
StartDecode& start_decode() {
    static StartDecode s;
    return s;
}

}  // namespace

bool QoiRows::open(const uint8_t* data, size_t size, std::string& error) {
    *this = QoiRows();
    // The 8 closing bytes are an end marker; end_ stops before them, so they are not decoded as
    // pixels.
    constexpr size_t kHeader = 14, kEnd = 8;
    if (size < kHeader + kEnd || data[0] != 'q' || data[1] != 'o' || data[2] != 'i' ||
        data[3] != 'f') {
        error = "not a QOI image";
        return false;
    }
    const uint32_t w = be32(data + 4), h = be32(data + 8);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        error = "QOI size " + std::to_string(w) + "x" + std::to_string(h) + " out of range";
        return false;
    }
    // One byte codes at most 62 pixels: a file too short for its size is cut
    // (and is not worth a large allocation).
    if ((size - kHeader - kEnd) * 62 < size_t(w) * h) {
        // For 100 x 100 pixels, 161 coded bytes are too few (at most 9982 pixels) and 162 pass
        // (10044).
        error = "QOI data ends early";
        return false;
    }
    data_ = data;
    pos_ = kHeader;
    end_ = size - kEnd;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

// Position, pixel and run are worked on as local copies and stored only when the whole band
// succeeded, ready for the next call. `out` needs room for rows * width * 4 bytes. Once all rows
// are done, a call writes nothing and returns true.
bool QoiRows::next_rows(int rows, uint8_t* out, std::string& error) {
    rows = std::clamp(rows, 0, height_ - row_);
    const size_t count = size_t(rows) * size_t(width_);
    const uint8_t* data = data_;
    size_t p = pos_;
    uint8_t px[4];
    std::copy(px_, px_ + 4, px);
    int run = run_;
    uint8_t* dst = out;
    for (size_t n = 0; n < count; ++n, dst += 4) {
        if (run > 0) {
            --run;
        } else {
            if (p >= end_) {
                error = "QOI data ends early";
                return false;
            }
            const uint8_t b = data[p++];
            // Both bytes also have the top bits 11 of a run, so they must be tested first. 0xFE
            // keeps the previous alpha.
            if (b == 0xFE || b == 0xFF) {
                const size_t need = b == 0xFE ? 3 : 4;
                if (p + need > end_) {
                    error = "QOI data ends early";
                    return false;
                }
                px[0] = data[p];
                px[1] = data[p + 1];
                px[2] = data[p + 2];
                if (b == 0xFF) px[3] = data[p + 3];
                p += need;
            } else if ((b & 0xC0) == 0x00) {
                // With the top bits clear, the byte itself is the slot, 0 to 63.
                std::copy(index_[b], index_[b] + 4, px);
            } else if ((b & 0xC0) == 0x40) {
                // Each 2-bit field means a change of -2 to 1, and the cast wraps it: 255 plus 1
                // gives 0.
                px[0] = uint8_t(px[0] + ((b >> 4) & 3) - 2);
                px[1] = uint8_t(px[1] + ((b >> 2) & 3) - 2);
                px[2] = uint8_t(px[2] + (b & 3) - 2);
            } else if ((b & 0xC0) == 0x80) {
                if (p >= end_) {
                    error = "QOI data ends early";
                    return false;
                }
                const uint8_t b2 = data[p++];
                // Red and blue changes are coded relative to green's: bytes A5 7A give green +5,
                // red 5 - 8 + 7 = +4 and blue 5 - 8 + 10 = +7.
                const int vg = (b & 0x3F) - 32;
                px[0] = uint8_t(px[0] + vg - 8 + ((b2 >> 4) & 0x0F));
                px[1] = uint8_t(px[1] + vg);
                px[2] = uint8_t(px[2] + vg - 8 + (b2 & 0x0F));
            } else {
                run = b & 0x3F;  // this pixel and `run` more (a run may cross rows)
            }
            // The slot follows from the colour alone: opaque black gives 2805 % 64 = 53. Pixels
            // repeated by a run skip this, as their colour is already in its slot.
            const int hash = (px[0] * 3 + px[1] * 5 + px[2] * 7 + px[3] * 11) % 64;
            std::copy(px, px + 4, index_[hash]);
        }
        std::copy(px, px + 4, dst);
    }
    pos_ = p;
    std::copy(px, px + 4, px_);
    run_ = run;
    row_ += rows;
    return true;
}

bool decode_qoi(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int& width,
                int& height, std::string& error) {
    QoiRows q;
    if (!q.open(data, size, error)) return false;
    out.resize(size_t(q.width()) * size_t(q.height()) * 4);
    if (!q.next_rows(q.height(), out.data(), error)) return false;
    width = q.width();
    height = q.height();
    return true;
}

bool read_page_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = "cannot open " + path;
        return false;
    }
    bytes.clear();
    uint8_t chunk[1 << 16];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    // fread returns 0 both at the end and on an error, so the flag is asked for while the file is
    // still open.
    const bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (read_error) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool load_page_pixels(const std::string& path, std::vector<uint8_t>& file_buffer,
                      PagePixels& pixels) {
    pixels.path = path;
    pixels.error.clear();
    if (!read_page_file(path, file_buffer, pixels.error)) return false;
    std::string why;
    if (!decode_qoi(file_buffer.data(), file_buffer.size(), pixels.rgba, pixels.width,
                    pixels.height, why)) {
        // After a failure rgba may hold a partly decoded picture; `error` tells whether the pixels
        // count.
        pixels.error = path + ": " + why;
        return false;
    }
    return true;
}

const std::vector<AtlasFile>& atlas_catalogue() {
    static const std::vector<AtlasFile> files = [] {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(game_data_dir()) / "atlas";
        std::error_code ec;
        std::vector<fs::path> names;
        // With `ec`, a missing folder gives an empty list instead of throwing. Directory order is
        // unspecified, hence the sort below.
        for (const auto& de : fs::directory_iterator(dir, ec))
            if (de.path().extension() == ".atlas") names.push_back(de.path());
        std::sort(names.begin(), names.end());
        std::vector<AtlasFile> out;
        for (const fs::path& name : names) {
            std::ifstream in(name, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            AtlasFile f{dir.string(), name.stem().string(), {}};
            std::string err;
            if (art::parse_atlas(text.str(), f.index, err)) out.push_back(std::move(f));
        }
        return out;
    }();
    return files;
}

void start_decoding_start_pages() {
    namespace fs = std::filesystem;
    StartDecode& s = start_decode();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.started) return;
    s.started = true;

    std::vector<std::string> paths;
    for (const AtlasFile& f : atlas_catalogue())
        for (const art::AtlasPage& p : f.index.pages)
            if (p.set.start) paths.push_back((fs::path(f.folder) / p.file).string());
    if (paths.empty()) return;

    // Sized before the first worker starts and left alone until they are joined, so references to
    // the slots stay valid.
    s.pages.resize(paths.size());
    // hardware_concurrency may return 0; the floor of 2 still leaves one worker. With 8 cores, 3
    // pages get 3 workers and 20 pages get 4.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t n = std::min<size_t>({paths.size(), cores - 1, 4});
    // The workers outlive this call, so they share ownership of the counter and each copies
    // `paths`.
    auto next = std::make_shared<std::atomic<size_t>>(0);
    for (size_t w = 0; w < n; ++w)
        s.workers.emplace_back([&s, paths, next] {
            std::vector<uint8_t> file_buffer;
            for (size_t i; (i = next->fetch_add(1)) < paths.size();) {
                PagePixels& px = s.pages[i];
                // An exception leaving a thread's function would end the program, so it becomes
                // this page's error and the worker goes on.
                try {
                    load_page_pixels(paths[i], file_buffer, px);
                } catch (const std::exception& e) {  // out of memory: drawn later, or not
                    px.error = paths[i] + ": " + e.what();
                    px.rgba = {};
                }
            }
        });
}

std::vector<PagePixels> take_start_pages() {
    StartDecode& s = start_decode();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The join comes before the move: until then workers may still be writing into the slots.
    for (std::thread& t : s.workers) t.join();
    s.workers.clear();
    std::vector<PagePixels> out = std::move(s.pages);
    s.pages.clear();
    return out;
}

}  // namespace zr
