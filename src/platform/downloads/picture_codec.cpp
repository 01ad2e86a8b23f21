/*
 * Turns PNG or JPEG bytes into RGBA pixels, and pixels into JPEG bytes. Decoding first reads the
 * sides from the raw header, and that check also picks the decoder. Encoding runs through a small
 * write-only SDL stream that appends to a string.
 */
#include "platform/downloads/picture_codec.h"

#include <SDL_image.h>

#include <memory>

namespace vorandel {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 75;
// The `sv` suffix keeps the zero bytes; a plain literal would end at the first of them.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
constexpr std::string_view kJpegStart = "\xff\xd8";

// 0 beyond the end.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) return 0;
    std::uint32_t number = 0;
    // `unsigned char` keeps bytes from 0x80 up from turning negative. The bytes 08 00 give 2048.
    for (const unsigned char byte : bytes.substr(at, count)) number = number << 8 | byte;
    return number;
}

// Refusing 0 also refuses a truncated header, for which `BigEndian` gives 0.
bool Fits(std::uint32_t side) { return side >= 1 && side <= kMaxPictureSide; }

bool IsSmallPng(std::string_view bytes) {
    // The start is 16 bytes long, so the width is read at 16 and the height at 20.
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
        // Marker, length and a precision byte take five bytes; the height and then the width
        // follow.
        if (isFrameHeader) return Fits(BigEndian(bytes, at + 5, 2)) && Fits(BigEndian(bytes, at + 7, 2));
        if (!(isTable || isMetadata) || length < 2) return false;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next marker at 20. Each step moves on by at least 4, and past the end the
        // marker reads as 0, which is refused, so the loop ends.
        at += 2 + length;
    }
}

// SDL_image would start its decoders on first use, which isn't safe from two threads.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    const auto load = IsSmallPng(bytes) ? IMG_LoadPNG_RW : IsSmallJpeg(bytes) ? IMG_LoadJPG_RW : nullptr;
    if (!load) return std::nullopt;
    StartCodecs();
    // The stream reads `bytes` in place, so they must stay alive until the decoder is done. The
    // loader doesn't close the stream; `Stream` does.
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    const Surface decoded(load(stream.get()), SDL_FreeSurface);
    if (!decoded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    return Bitmap{rgba->w, rgba->h, {pixels, pixels + rgba->pitch * rgba->h}};
}

std::string EncodeJpeg(const Bitmap& bitmap) {
    StartCodecs();
    // SDL only reads the pixels.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                           8 * kBytesPerPixel, bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string jpeg;
    SDL_RWops stream{};
    stream.write = AppendToString;
    // -1 tells SDL that this stream can't seek.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &jpeg;
    // The 0 leaves the stream open, as it lives on the stack and has no close function. A failed
    // save may have written some bytes already, so they are dropped.
    if (!surface || IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality) != 0) return {};
    return jpeg;
}

}  // namespace vorandel
