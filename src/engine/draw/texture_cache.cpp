#include "engine/draw/texture_cache.h"

#include <ranges>
#include <stdexcept>
#include <tuple>

#include "engine/core/services.h"

namespace vorandel {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestOnPage = 400;
constexpr int kMostHalvings = 4;
// Pixels of the file, which is baked at twice the picture's size. Decoding more than this would take a good part of a
// frame's loading time at once.
constexpr float kLargestDecodedInFrame = 128 * 128;
// A large picture goes to its texture this many rows at a time, as loading time allows.
constexpr int kRowsUploadedAtOnce = 32;
// More at once would hold more pictures in memory, and each thread keeps memory of its own, for little gain in time.
constexpr int kMostDecodingAtOnce = 2;
// Sizes go up in steps, so that a text that swells or shrinks doesn't render every size on the way.
constexpr std::array kGlyphSizes = {16, 22, 32, 45, 64, 90, 128, 180, 256};

Bitmap Premultiplied(Bitmap bitmap) {
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 255) continue;
        const auto channel = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
    return bitmap;
}

Bitmap Halved(const Bitmap& full) {
    constexpr std::uint32_t kEven = 0x00ff00ff, kRounding = 0x00020002;
    Bitmap half((full.width + 1) / 2, (full.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, full.width - 1), below = std::min(2 * y + 1, full.height - 1);
            std::uint32_t even = kRounding, odd = kRounding;
            for (const std::uint32_t pixel :
                 {full.At(2 * x, 2 * y), full.At(right, 2 * y), full.At(2 * x, below), full.At(right, below)}) {
                even += pixel & kEven;
                odd += pixel >> 8 & kEven;
            }
            half.At(x, y) = (even >> 2 & kEven) | (odd >> 2 & kEven) << 8;
        }
    }
    return half;
}

// With a copy of its edge all round, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& inner) {
    Bitmap padded(inner.width + 2, inner.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.At(x, y) = inner.At(std::clamp(x - 1, 0, inner.width - 1), std::clamp(y - 1, 0, inner.height - 1));
        }
    }
    return padded;
}

// With a clear pixel all round, into which the edge of the ink can fade.
Bitmap WithMargin(const Bitmap& inner) {
    Bitmap outer(inner.width + 2, inner.height + 2);
    for (int y = 0; y < inner.height; ++y)
        std::copy_n(&inner.pixels[y * inner.width], inner.width, &outer.At(1, y + 1));
    return outer;
}

// A picture is halved as soon as that loses nothing where it rests (a texel to each pixel, each the average of four
// that filtering would have read), which saves three quarters of its memory and lets it be filled from the nearest
// texel. Baked at twice its size, it is drawn from them only when enlarged by more than a tenth.
// Too large to share a page at the resolution at which it is baked. It keeps a texture of its own at any resolution,
// which can be let go when it isn't drawn.
bool IsLarge(const Sprite& sprite) {
    const Vec2 size = sprite.size() * (sprite.bitmap() ? 1.0f : 2.0f);
    return sprite.info().hasHalf || std::max(size.x, size.y) > kLargestOnPage;
}

int HalvingsFor(const Sprite& sprite, float zoom) {
    constexpr float mostTexelsPerPixel = 1.8f;
    float texelsPerPixel = (sprite.bitmap() ? 1 : 2) / zoom;
    int halvings = 0;
    for (; halvings < kMostHalvings && texelsPerPixel >= mostTexelsPerPixel; ++halvings) texelsPerPixel /= 2;
    return halvings;
}

// A picture undrawn for this long is not about to be drawn again.
constexpr std::int64_t kIdleFrames = 30;

// Touches nothing of the application's, so any thread may run it.
Bitmap LoadPixels(const Sprite& sprite, const std::string& artFolder, int halvings) {
    Bitmap pixels;
    if (sprite.bitmap()) {
        pixels = *sprite.bitmap();
    } else {
        const bool useHalf = halvings > 0 && sprite.info().hasHalf;
        const std::string path = artFolder + std::string(sprite.name()) + (useHalf ? ".half.png" : ".png");
        auto decoded = Bitmap::Decode(ReadFile(path).value_or(""));
        if (!decoded) throw std::runtime_error("can't read the picture " + path);
        pixels = std::move(*decoded);
        halvings -= useHalf;
    }
    pixels = Premultiplied(std::move(pixels));
    for (; halvings > 0; --halvings) pixels = Halved(pixels);
    return pixels;
}

int GlyphPixelSize(float size) {
    constexpr float kOversampling = 1.35f;
    for (const int step : kGlyphSizes) {
        if (step >= size * (step < 90 ? kOversampling : 1)) return step;
    }
    return kGlyphSizes.back();
}

int StrokeFor(float outline, int pixelSize) {
    return outline > 0 ? std::clamp(static_cast<int>(std::lround(outline * pixelSize)), 1, 255) : 0;
}

}  // namespace

// Charges the time of its scope to the frame's limit.
class TextureCache::Timed {
public:
    explicit Timed(TextureCache& cache) : timeLeft_(cache.timeLeft_) {}
    ~Timed() {
        if (timeLeft_) *timeLeft_ -= std::chrono::ceil<std::chrono::microseconds>(Clock::now() - start_);
    }

private:
    using Clock = std::chrono::steady_clock;

    std::optional<std::chrono::microseconds>& timeLeft_;
    Clock::time_point start_ = Clock::now();
};

void TextureCache::BeginFrame(std::optional<std::chrono::microseconds> loadingLimit, std::size_t budget) {
    timeLeft_ = loadingLimit;
    ++frame_;
    if (bytes_ > budget) LetGoOfIdle(budget);
}

// Those undrawn longest go first. Pages are kept: they are shared, and a scene of its own starts them afresh.
void TextureCache::LetGoOfIdle(std::size_t budget) {
    std::vector<std::tuple<std::int64_t, const void*, int>> idle;
    for (auto& [identity, picture] : pictures_) {
        for (const auto& [halvings, stored] : picture.byHalvings) {
            if (stored.ownBytes > 0 && stored.lastDrawn < frame_ - kIdleFrames)
                idle.emplace_back(stored.lastDrawn, identity, halvings);
        }
    }
    std::ranges::sort(idle);
    for (const auto& [lastDrawn, identity, halvings] : idle) {
        if (bytes_ <= budget) break;
        CachedPicture& picture = pictures_.at(identity);
        const Stored& stored = picture.byHalvings.at(halvings);
        target_.DropTexture(stored.region.texture);
        bytes_ -= stored.ownBytes;
        picture.byHalvings.erase(halvings);
        if (picture.byHalvings.empty() && picture.decoding.empty() && picture.uploads.empty())
            pictures_.erase(identity);
    }
}

TextureRegion TextureCache::Picture(const Sprite& sprite, float zoom) {
    CachedPicture& cached = pictures_[sprite.identity()];
    const int halvings = HalvingsFor(sprite, zoom);
    if (const auto found = cached.byHalvings.find(halvings); found != cached.byHalvings.end()) {
        found->second.lastDrawn = frame_;
        return found->second.region;
    }
    cached.sprite = sprite;
    const Timed timed(*this);
    if (const auto done = Upload(cached, halvings)) return *done;
    if (auto loaded = cached.uploads.contains(halvings) ? std::nullopt : TryLoad(cached, halvings)) {
        if (IsLarge(sprite)) {
            const std::size_t before = bytes_;
            const int texture = AddTexture(loaded->pixels.width, loaded->pixels.height);
            const bool opaque = loaded->coverage.solid.Area() == 1;
            cached.uploads[halvings] = {
                std::move(*loaded), {texture, {{0, 0}, {1, 1}}, opaque, {}}, bytes_ - before, 0};
            if (const auto done = Upload(cached, halvings)) return *done;
        } else {
            const TextureRegion region = Store(loaded->pixels, Kind::Picture, loaded->coverage);
            cached.byHalvings[halvings] = {region, frame_, 0};
            return region;
        }
    }
    if (cached.byHalvings.empty()) return {};
    Stored& other = cached.byHalvings.begin()->second;
    other.lastDrawn = frame_;
    return other.region;
}

// A large picture's rows go up a band at a time while the frame's loading time lasts; it is drawn once all are there.
std::optional<TextureRegion> TextureCache::Upload(CachedPicture& picture, int halvings) {
    const auto found = picture.uploads.find(halvings);
    if (found == picture.uploads.end()) return std::nullopt;
    Uploading& upload = found->second;
    const Bitmap& pixels = upload.loaded.pixels;
    const auto start = std::chrono::steady_clock::now();
    const auto hasTime = [&] { return !timeLeft_ || std::chrono::steady_clock::now() - start < *timeLeft_; };
    while (upload.rowsDone < pixels.height && hasTime()) {
        const int rows = std::min(kRowsUploadedAtOnce, pixels.height - upload.rowsDone);
        Bitmap band(pixels.width, rows);
        std::copy_n(&pixels.pixels[static_cast<std::size_t>(upload.rowsDone) * pixels.width],
                    static_cast<std::size_t>(rows) * pixels.width, band.pixels.begin());
        target_.WriteTexture(upload.region.texture, 0, upload.rowsDone, band);
        upload.rowsDone += rows;
    }
    if (upload.rowsDone < pixels.height) return std::nullopt;
    upload.region.coverage = upload.loaded.coverage;
    const TextureRegion region = upload.region;
    picture.byHalvings[halvings] = {region, frame_, upload.bytes};
    picture.uploads.erase(found);
    return region;
}

std::optional<TextureCache::Loaded> TextureCache::TryLoad(CachedPicture& picture, int halvings) {
    const auto load = [sprite = picture.sprite, artFolder = AppState<Assets>().PathOf("art/"), halvings] {
        Bitmap pixels = LoadPixels(sprite, artFolder, halvings);
        const Coverage coverage = Coverage::Of(pixels);
        return Loaded{std::move(pixels), coverage};
    };
    const Vec2 size = picture.sprite.size() * (picture.sprite.bitmap() ? 1.0f : 2.0f);
    if (!timeLeft_ || size.x * size.y <= kLargestDecodedInFrame) {
        return HasTime() ? std::optional(load()) : std::nullopt;
    }
    std::future<Loaded>& job = picture.decoding[halvings];
    if (!job.valid()) {
        if (*decodingNow_ >= kMostDecodingAtOnce) return std::nullopt;
        ++*decodingNow_;
        job = std::async(std::launch::async, [load, counter = decodingNow_] {
            struct Leaving {
                std::atomic<int>& count;
                ~Leaving() { --count; }
            } leaving{*counter};
            return load();
        });
    }
    if (!HasTime() || job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    Loaded loaded = job.get();
    picture.decoding.erase(halvings);
    return loaded;
}

TextureCache::Glyph TextureCache::Letter(Font font, char32_t code, float size, float outline) {
    const auto keyAt = [&](int pixelSize) {
        return std::uint64_t{code} << 32 | pixelSize << 16 | StrokeFor(outline, pixelSize) << 8 |
               static_cast<int>(font);
    };
    const int pixelSize = GlyphPixelSize(size);
    if (const auto found = glyphs_.find(keyAt(pixelSize)); found != glyphs_.end()) return found->second;
    if (!HasTime()) {
        for (const int other : std::views::reverse(kGlyphSizes)) {
            if (const auto found = glyphs_.find(keyAt(other)); found != glyphs_.end()) return found->second;
        }
        return {};
    }

    const Timed timed(*this);
    Glyph& stored = glyphs_[keyAt(pixelSize)];
    const Fonts::Glyph glyph = AppState<Fonts>().Render(font, code, pixelSize, StrokeFor(outline, pixelSize));
    if (glyph.pixels.width == 0) return stored;
    const Vec2 bottomLeft = glyph.topLeft - Vec2{1, glyph.pixels.height + 1.0f};
    const Vec2 topRight = glyph.topLeft + Vec2{glyph.pixels.width + 1.0f, 1};
    return stored = {Store(WithMargin(Premultiplied(glyph.pixels)), Kind::Glyph),
                     {bottomLeft / static_cast<float>(pixelSize), topRight / static_cast<float>(pixelSize)}};
}

void TextureCache::Clear() {
    pictures_.clear();
    glyphs_.clear();
    pictureShelves_.clear();
    glyphShelves_.clear();
    bytes_ = 0;
    target_.DropTextures();
}

int TextureCache::AddTexture(int width, int height) {
    bytes_ += sizeof(std::uint32_t) * width * height;
    return target_.AddTexture(width, height);
}

TextureRegion TextureCache::Store(const Bitmap& pixels, Kind kind, const Coverage& coverage) {
    if (std::max(pixels.width, pixels.height) > kLargestOnPage) {
        const int texture = AddTexture(pixels.width, pixels.height);
        target_.WriteTexture(texture, 0, 0, pixels);
        return {texture, {{0, 0}, {1, 1}}, coverage.solid.Area() == 1, coverage};
    }
    const Bitmap padded = Padded(pixels);
    Shelf& shelf = ShelfFor(padded.width, padded.height, kind == Kind::Glyph ? glyphShelves_ : pictureShelves_);
    target_.WriteTexture(shelf.page, shelf.used, shelf.top, padded);
    const Vec2 corner{shelf.used + 1.0f, shelf.top + 1.0f};
    shelf.used += padded.width;
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return {shelf.page, {corner / kPageSide, (corner + size) / kPageSide}, false, coverage};
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height, std::vector<Shelf>& shelves) {
    constexpr int kHeightStep = 16;
    height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + width <= kPageSide) return shelf;
    }
    std::map<int, int> filledByPage;
    for (const Shelf& shelf : shelves) filledByPage[shelf.page] = shelf.top + shelf.height;
    for (const auto& [page, filled] : filledByPage) {
        if (filled + height <= kPageSide) return shelves.emplace_back(Shelf{page, filled, height, 0});
    }
    return shelves.emplace_back(Shelf{AddTexture(kPageSide, kPageSide), 0, height, 0});
}

}  // namespace vorandel
