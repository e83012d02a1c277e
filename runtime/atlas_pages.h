// Reading the atlas pages of the art build: QOI files decoded into reusable
// buffers, and the pages marked `start` decoded on worker threads while the
// window and its GL context are being made. Standard library only: the
// renderer turns the pixels into textures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zr {

// Pixels of one page, 4 bytes a pixel in R, G, B, A order, rows top to bottom.
struct PagePixels {
    std::string path;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;  // empty when the page decoded
};

// Decodes a QOI image into `out` (resized, its capacity kept). Returns false
// with the reason in `error` on a malformed or truncated file.
bool decode_qoi(const uint8_t* data, size_t size, std::vector<uint8_t>& out, int& width,
                int& height, std::string& error);

// Reads and decodes a page file; `file_buffer` and `pixels.rgba` are reused
// (their memory is kept between calls).
bool load_page_pixels(const std::string& path, std::vector<uint8_t>& file_buffer,
                      PagePixels& pixels);

// Buffers for decoded pixels, handed back once their texture is made so the
// next page of the same burst (a room's first frame loads its game's, the
// kit's and its card's) decodes without a fresh allocation. Safe to use from
// any thread. A page's buffer is as large as the page: the renderer drops
// what is left over at the end of every frame, so none is held for long.
std::vector<uint8_t> take_pixel_buffer();
void return_pixel_buffer(std::vector<uint8_t>&& buffer);
void drop_pixel_buffers();

// Starts decoding every page whose set is marked `start` (the menu's first
// frame and what comes before it), on worker threads. Call it before creating
// the window; does nothing when already started.
void start_decoding_start_pages();
// Waits for the start-up decoding and hands over its pages (none when it was
// never started or was already taken).
std::vector<PagePixels> take_start_pages();

}  // namespace zr
