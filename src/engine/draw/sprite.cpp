/*
 * Finds baked pictures by name and builds the plain white ones in memory. A sprite points at an
 * entry of the assets' picture table or shares a bitmap, and its measurements come from whichever
 * it has.
 */
#include "engine/draw/sprite.h"

#include <stdexcept>

#include "engine/core/services.h"
#include "engine/draw/bitmap.h"

namespace vorandel {
namespace {

Bitmap DrawDisc() {
    constexpr int kSide = 64;
    constexpr float kRadius = kSide / 2.0f, kSoftEdge = 4;
    Bitmap disc(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance from the pixel's centre in to the rim. At (0, 32) it is about 0.5, which
            // over the soft edge of 4 gives alpha 31; from 4 inwards the disc is solid.
            const float inside = kRadius - Distance({x + 0.5f, y + 0.5f}, Uniform(kRadius));
            disc.At(x, y) = static_cast<std::uint32_t>(Clamp01(inside / kSoftEdge) * 255) << 24 | 0xffffff;
        }
    }
    return disc;
}

struct PlainPictures {
    Sprite solid{std::make_shared<const Bitmap>(2, 2, 0xffffffff)};
    Sprite disc{std::make_shared<const Bitmap>(DrawDisc())};
};

}  // namespace

Sprite::Sprite(std::string_view name) {
    const auto& pictures = AppState<Assets>().pictures();
    const auto found = pictures.find(name);
    if (found == pictures.end()) throw std::invalid_argument("there is no picture " + std::string(name));
    // Points into the table itself, so the entry must stay where it is while sprites use it.
    baked_ = &*found;
}

Sprite Sprite::Solid() { return AppState<PlainPictures>().solid; }

Sprite Sprite::Disc() { return AppState<PlainPictures>().disc; }

bool Sprite::Exists(std::string_view name) { return AppState<Assets>().pictures().contains(name); }

PictureInfo Sprite::info() const {
    if (baked_) return baked_->second;
    if (bitmap_) return {static_cast<float>(bitmap_->width), static_cast<float>(bitmap_->height)};
    return {};
}

Vec2 Sprite::size() const {
    const PictureInfo picture = info();
    return {picture.width, picture.height};
}

}  // namespace vorandel
