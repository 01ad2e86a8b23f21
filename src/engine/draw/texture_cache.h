// Puts pictures and glyphs on the render target as they are first drawn, each at the resolution that it is seen at.
// Small ones share pages, so that most of a frame is a handful of batches.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/draw/coverage.h"
#include "engine/draw/fonts.h"
#include "engine/draw/render_target.h"
#include "engine/draw/sprite.h"

namespace vorandel {

struct TextureRegion {
    int texture = -1;  // none: there is nothing to draw, or not yet
    Rect uv;           // `min` is the top left corner
    bool opaque = false;
    Coverage coverage;
};

class TextureCache {
public:
    struct Glyph {
        TextureRegion region;
        Rect box;  // from the pen on the baseline, as fractions of the type size
    };

    explicit TextureCache(RenderTarget& target) : target_(target) {}

    // With a limit, loading stops for this frame once it has taken that long, and large pictures are decoded on another
    // thread. What isn't ready is drawn at another resolution or joins a frame or two later, instead of causing a
    // hitch. Over `budget`, the large pictures that have gone longest undrawn are let go.
    void BeginFrame(std::optional<std::chrono::microseconds> loadingLimit, std::size_t budget = SIZE_MAX);

    // `zoom` is pixels of the target for each pixel of the sprite's own size.
    TextureRegion Picture(const Sprite& sprite, float zoom);
    // `size` is in pixels of the target and `outline` a fraction of it.
    Glyph Letter(Font font, char32_t code, float size, float outline);

    // What is still needed comes back as it is drawn.
    void Clear();
    std::size_t bytes() const { return bytes_; }

private:
    struct Loaded {
        Bitmap pixels;
        Coverage coverage;
    };

    struct Stored {
        TextureRegion region;
        std::int64_t lastDrawn = 0;  // the frame
        std::size_t ownBytes = 0;    // of a texture of its own, which can be let go
    };

    // A large picture on its way to its texture.
    struct Uploading {
        Loaded loaded;
        TextureRegion region;
        std::size_t bytes;
        int rowsDone;
    };

    struct CachedPicture {
        Sprite sprite;  // keeps a run-time picture's address from being used again
        std::map<int, Stored> byHalvings;
        std::map<int, std::future<Loaded>> decoding;
        std::map<int, Uploading> uploads;
    };

    struct Shelf {
        int page, top, height, used;
    };

    class Timed;

    bool HasTime() const { return !timeLeft_ || timeLeft_->count() > 0; }
    std::optional<Loaded> TryLoad(CachedPicture& picture, int halvings);
    std::optional<TextureRegion> Upload(CachedPicture& picture, int halvings);
    // Glyphs have pages of their own, so that a text's letters are seldom spread over several, and a large picture has
    // a texture of its own.
    enum class Kind { Picture, Glyph, Large };

    TextureRegion Store(const Bitmap& pixels, Kind kind, const Coverage& coverage = {});
    void LetGoOfIdle(std::size_t budget);
    Shelf& ShelfFor(int width, int height, std::vector<Shelf>& shelves);
    int AddTexture(int width, int height);

    RenderTarget& target_;
    std::unordered_map<const void*, CachedPicture> pictures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> pictureShelves_, glyphShelves_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    // Decodings on other threads that haven't finished.
    std::shared_ptr<std::atomic<int>> decodingNow_ = std::make_shared<std::atomic<int>>(0);
    std::optional<std::chrono::microseconds> timeLeft_;
};

}  // namespace vorandel
