// Puts pictures and glyphs on the render target as they are first drawn, each at the resolution that it is seen at.
// Small ones share pages, so that most of a frame is a handful of batches.
#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/draw/coverage.h"
#include "engine/draw/fonts.h"
#include "engine/draw/loader.h"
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

    // Making a page takes a few milliseconds, so a spare one is made, within the budget, once loading has been quiet
    // this long: out of the way of whatever opens, which then finds it ready.
    static constexpr std::int64_t kQuietFramesBeforeSparePage = 40;

    explicit TextureCache(RenderTarget& target) : target_(target) {}

    // With a limit, pictures are decoded and glyphs rendered on other threads, and what they give is put on the target
    // only while this frame's loading has taken less than that. What isn't ready is drawn at another resolution or
    // joins a frame or two later, instead of causing a hitch. Without one, everything is loaded at once, as a new scene
    // needs. Over `budget`, the large pictures that have gone longest undrawn are let go.
    void BeginFrame(std::optional<std::chrono::microseconds> loadingLimit, std::size_t budget = SIZE_MAX);

    // `zoom` is pixels of the target for each pixel of the sprite's own size.
    TextureRegion Picture(const Sprite& sprite, float zoom);
    // The glyphs of a whole text, in its order: at `size` (pixels of the target; `outline` is a fraction of it), or at
    // another size if that is where all of them are ready. False, with none, while some are still to come, so that a
    // text never shows letter by letter.
    bool Letters(Font font, std::u32string_view codes, float size, float outline, std::vector<Glyph>& glyphs);

    // What is still needed comes back as it is drawn.
    void Clear();
    std::size_t bytes() const { return bytes_; }
    // Decoding or rendering on other threads.
    bool Loading() { return loader_.Busy(); }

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
        std::map<int, std::future<Loaded>> decoding;  // or decoded, waiting for a page
        std::map<int, Uploading> uploads;
    };

    struct Shelf {
        int page, top, height, used;
    };

    // Pages of one kind: glyphs have pages of their own, so that a text's letters are seldom spread over several.
    struct Pages {
        std::vector<Shelf> shelves;
        std::optional<int> spare;
    };

    class Timed;

    bool HasTime() const { return !timeLeft_ || timeLeft_->count() > 0; }
    // A texture is made whole at once, and the larger it is the longer that takes: in a frame with a loading limit, at
    // most one, and only before anything else has been loaded.
    bool MayMakeTexture() const { return !timeLeft_ || !loadedThisFrame_; }
    std::optional<Loaded> TryLoad(CachedPicture& picture, int halvings);
    std::optional<TextureRegion> Upload(CachedPicture& picture, int halvings);
    const Glyph* FindOrLoad(Font font, char32_t code, int pixelSize, int stroke);

    // None while there is no room and no page may be made in this frame.
    std::optional<TextureRegion> Store(const Bitmap& pixels, Pages& pages, const Coverage& coverage = {});
    void LetGoOfIdle(std::size_t budget);
    Shelf* ShelfFor(int width, int height, Pages& pages);
    void MakeSparePage(std::size_t budget);
    int AddTexture(int width, int height);

    RenderTarget& target_;
    std::unordered_map<const void*, CachedPicture> pictures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    // Rendered, or being rendered: a bitmap ready for a page, and its box.
    std::unordered_map<std::uint64_t, std::future<std::pair<Bitmap, Rect>>> rendering_;
    Pages picturePages_, glyphPages_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t quietSince_ = 0;  // the first frame of the latest run in which nothing was loaded or waited for
    bool loadedThisFrame_ = false, busyThisFrame_ = false;
    std::optional<std::chrono::microseconds> timeLeft_;
    // More would hold more pictures in memory at once, and each thread keeps memory of its own, for little gain.
    static constexpr int kLoadingThreads = 2;
    // Last, so that its threads stop before anything that they fill goes.
    Loader loader_{kLoadingThreads};
};

}  // namespace vorandel
