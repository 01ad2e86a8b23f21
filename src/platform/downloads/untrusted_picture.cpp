#include "platform/downloads/untrusted_picture.h"

namespace vorandel {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::string_view kJpegStart = "\xff\xd8";

// 0 beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(at, count)) number = number << 8 | byte;
    return number;
}

bool Fits(std::uint32_t side) { return side >= 1 && side <= kMaxPictureSide; }

bool IsSmallPng(std::string_view bytes) {
    return bytes.starts_with(kPngStart) && Fits(BigEndian(bytes, kPngStart.size(), 4)) &&
           Fits(BigEndian(bytes, kPngStart.size() + 4, 4));
}

// Walks the segments up to the frame header. Anything irregular on the way is refused, so the decoder can't be led to
// another header than the one checked here.
bool IsSmallJpeg(std::string_view bytes) {
    if (!bytes.starts_with(kJpegStart)) return false;
    for (std::size_t at = kJpegStart.size();;) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const std::uint32_t length = BigEndian(bytes, at + 2, 2);
        const bool isFrameHeader = marker >= 0xFFC0 && marker <= 0xFFC2;
        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isMetadata = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
        if (isFrameHeader) return Fits(BigEndian(bytes, at + 5, 2)) && Fits(BigEndian(bytes, at + 7, 2));
        if (!(isTable || isMetadata) || length < 2) return false;
        at += 2 + length;
    }
}

}  // namespace

std::optional<Bitmap> DecodeUntrustedPicture(std::string_view bytes) {
    return IsSmallPng(bytes) || IsSmallJpeg(bytes) ? Bitmap::Decode(bytes) : std::nullopt;
}

}  // namespace vorandel
