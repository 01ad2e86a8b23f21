// Decodes pictures that strangers may have made. Safe on any thread.
#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace vorandel {

inline constexpr int kMaxPictureSide = 2048;

// None unless the bytes are a PNG or JPEG with no side above kMaxPictureSide. The size is checked before any pixel is
// unpacked, because a tiny file can claim gigabytes.
std::optional<Bitmap> DecodeUntrustedPicture(std::string_view bytes);

}  // namespace vorandel
