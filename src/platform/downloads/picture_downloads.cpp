/*
 * Pairs the decoded pixels with a fresh JPEG of them, not the received bytes.
 */
#include "platform/downloads/picture_downloads.h"

namespace vorandel {

std::optional<DownloadedPicture> DownloadedPicture::From(std::string_view bytes) {
    std::optional<Bitmap> bitmap = DecodeUntrustedPicture(bytes);
    if (!bitmap) return std::nullopt;
    // Must come before the bitmap is moved away.
    std::string jpeg = bitmap->EncodeJpeg();
    return DownloadedPicture{std::move(*bitmap), std::move(jpeg)};
}

}  // namespace vorandel
