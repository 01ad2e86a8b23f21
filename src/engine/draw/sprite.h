// Names a picture. It is a cheap value: no pixels are read until it is drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/geometry.h"

namespace vorandel {

struct Bitmap;

class Sprite {
public:
    // None, which draws nothing.
    Sprite() = default;
    // A baked picture, such as "kit/coin". Throws when there is none of that name.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    // A picture made or downloaded at run time.
    explicit Sprite(std::shared_ptr<const Bitmap> bitmap) : bitmap_(std::move(bitmap)) {}

    // Plain white, for tinted rectangles.
    static Sprite Solid();
    // A white disc with a smooth edge.
    static Sprite Disc();
    static bool Exists(std::string_view name);

    explicit operator bool() const { return baked_ || bitmap_; }
    bool operator==(const Sprite&) const = default;

    // Empty unless baked.
    std::string_view name() const { return baked_ ? baked_->first : std::string_view(); }
    Vec2 size() const;
    PictureInfo info() const;
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    // The same for every sprite of one picture.
    const void* identity() const { return baked_ ? static_cast<const void*>(baked_) : bitmap_.get(); }

private:
    const std::pair<const std::string, PictureInfo>* baked_ = nullptr;
    std::shared_ptr<const Bitmap> bitmap_;
};

}  // namespace vorandel
