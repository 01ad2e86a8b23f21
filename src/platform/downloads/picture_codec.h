// Decodes pictures that strangers may have made, and encodes them for the cache. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorandel {

struct Bitmap {
    int width = 0;
    int height = 0;
    // Four bytes a pixel, rows from the top.
    std::vector<std::uint8_t> rgba;
};

inline constexpr int kMaxPictureSide = 2048;

// None unless the bytes are a PNG or JPEG with no side above kMaxPictureSide. The size is checked before any pixel is
// unpacked, because a tiny file can claim gigabytes.
std::optional<Bitmap> DecodePicture(std::string_view bytes);

// Transparency is lost. Empty on failure.
std::string EncodeJpeg(const Bitmap& bitmap);

}  // namespace vorandel
