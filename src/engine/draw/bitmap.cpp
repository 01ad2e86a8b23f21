#include "engine/draw/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/draw/sdl_support.h"

namespace vorandel {
namespace {

constexpr int kJpegQuality = 75;
// A picture file claiming more is broken: the largest of the game's is a few million.
constexpr std::uint64_t kMostPixels = std::uint64_t{1} << 26;

using StreamPtr = std::unique_ptr<SDL_RWops, FreeWith<SDL_RWclose>>;

// Straight into the bitmap's own pixels. Through a surface, a loading thread held two copies of each picture at once,
// as it was decoded and then converted or copied, and the two threads four.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    // 0xAARRGGBB in a word of this machine's order.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    if (image.width == 0 || image.height == 0 || std::uint64_t{image.width} * image.height > kMostPixels) {
        png_image_free(&image);
        return std::nullopt;
    }
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // It frees the image whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace

SurfacePtr ViewOf(const Bitmap& bitmap) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, 32, bitmap.width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888));
}

std::optional<Bitmap> ToBitmap(SurfacePtr surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch,
                    bitmap.width * sizeof(std::uint32_t));
    }
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // SDL_image sets its decoders up on first use, which two threads mustn't do at once.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const StreamPtr stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!stream) return std::nullopt;
    if (IMG_isPNG(stream.get())) return DecodePng(bytes);
    if (IMG_isJPG(stream.get())) return ToBitmap(SurfacePtr(IMG_LoadJPG_RW(stream.get())));
    return std::nullopt;
}

std::string Bitmap::EncodeJpeg() const {
    constexpr std::size_t kRoomForHeaders = 4096;
    std::string bytes(pixels.size() * sizeof(std::uint32_t) + kRoomForHeaders, '\0');
    const StreamPtr stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (IMG_SaveJPG_RW(ViewOf(*this).get(), stream.get(), 0, kJpegQuality) != 0) return {};
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

void Bitmap::SavePng(const std::string& path) const {
    if (IMG_SavePNG(ViewOf(*this).get(), path.c_str()) != 0) {
        throw std::runtime_error("can't write " + path + ": " + IMG_GetError());
    }
}

}  // namespace vorandel
