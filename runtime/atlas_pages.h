// Reading the atlas pages of the art build: QOI files decoded a band of rows
// at a time (a page goes to its texture without ever being whole in memory),
// and the pages marked `start` decoded whole on worker threads while the
// window and its GL context are being made. Standard library only: the
// renderer turns the pixels into textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/sprite_format.h"

namespace zr {

// Pixels of one page, 4 bytes a pixel in R, G, B, A order, rows top to bottom.
struct PagePixels {
    std::string path;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;  // empty when the page decoded
};

// A QOI image decoded from the top, as many rows at a time as asked for.
// The encoded bytes must outlive the reader.
class QoiRows {
public:
    // Reads the header. False with the reason in `error` when the bytes are
    // not a QOI image of a page's size or far too short for it.
    bool open(const uint8_t* data, size_t size, std::string& error);
    int width() const { return width_; }
    int height() const { return height_; }
    int rows_done() const { return row_; }
    // Decodes the next `rows` rows (no more than are left) into `out`, 4 bytes
    // a pixel in R, G, B, A order. False when the data ends early.
    bool next_rows(int rows, uint8_t* out, std::string& error);

private:
    const uint8_t* data_ = nullptr;
    size_t pos_ = 0, end_ = 0;
    int width_ = 0, height_ = 0, row_ = 0, run_ = 0;
    uint8_t px_[4] = {0, 0, 0, 255};
    uint8_t index_[64][4] = {};
};

// Decodes a whole QOI image into `out` (resized, its capacity kept). Returns
// false with the reason in `error` on a malformed or truncated file.
bool decode_qoi(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int& width,
                int& height, std::string& error);

// Reads a page file into `bytes` (its capacity kept).
bool read_page_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Reads and decodes a whole page file; `file_buffer` is reused.
bool load_page_pixels(const std::string& path, std::vector<uint8_t>& file_buffer,
                      PagePixels& pixels);

// The atlas indexes of the art build, in file-name order, read once per
// process (a file that does not parse is left out): the start-up decoding and
// the renderer share them.
struct AtlasFile {
    std::string folder;  // of the index and its pages
    std::string owner;   // the index's file name without ".atlas" ("kit", "games_game14")
    art::AtlasIndex index;
};
const std::vector<AtlasFile>& atlas_catalogue();

// Starts decoding every page whose set is marked `start` (the menu's first
// frame and what comes before it), on worker threads. Call it before creating
// the window; does nothing when already started.
void start_decoding_start_pages();
// Waits for the start-up decoding and hands over its pages (none when it was
// never started or was already taken).
std::vector<PagePixels> take_start_pages();

}  // namespace zr
