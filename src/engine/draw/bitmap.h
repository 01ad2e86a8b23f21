// Pixels in memory, and their picture files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, std::uint32_t fill = 0)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    // PNG or JPEG; none for anything else. The caller bounds the size of untrusted pictures beforehand.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodeJpeg() const;
    // Throws when the file can't be written.
    void SavePng(const std::string& path) const;

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, from the top row down
};

}  // namespace vorandel
