#include "engine/draw/texture_cache.h"

#include <ranges>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/services.h"

namespace vorandel {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kPageBytes = sizeof(std::uint32_t) * kPageSide * kPageSide;
constexpr int kLargestOnPage = 400;
constexpr int kMostHalvings = 4;
// A large picture goes to its texture this many rows at a time, as loading time allows.
constexpr int kRowsUploadedAtOnce = 32;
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

std::uint64_t GlyphKey(Font font, char32_t code, int pixelSize, int stroke) {
    return std::uint64_t{code} << 32 | pixelSize << 16 | stroke << 8 | static_cast<int>(font);
}

// Ready for a page, with its box from the pen as fractions of the type size. Any thread may run it.
std::pair<Bitmap, Rect> ForPage(const Fonts::Glyph& glyph, int pixelSize) {
    if (glyph.pixels.width == 0) return {};
    const Vec2 bottomLeft = glyph.topLeft - Vec2{1, glyph.pixels.height + 1.0f};
    const Vec2 topRight = glyph.topLeft + Vec2{glyph.pixels.width + 1.0f, 1};
    return {WithMargin(Premultiplied(glyph.pixels)),
            {bottomLeft / static_cast<float>(pixelSize), topRight / static_cast<float>(pixelSize)}};
}

template <class T>
bool IsReady(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// What was made but found no room goes back to wait as it was.
template <class T>
std::future<T> Waiting(T value) {
    std::promise<T> made;
    made.set_value(std::move(value));
    return made.get_future();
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
    if (busyThisFrame_) quietSince_ = frame_ + 1;
    ++frame_;
    timeLeft_ = loadingLimit;
    loadedThisFrame_ = busyThisFrame_ = false;
    // What the loading threads can't get to, this one does, in the frame's time for loading.
    while (timeLeft_ && HasTime()) {
        const auto start = std::chrono::steady_clock::now();
        if (!loader_.RunOneIfStalled()) break;
        *timeLeft_ -= std::chrono::ceil<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    }
    if (bytes_ > budget) LetGoOfIdle(budget);
    if (frame_ - quietSince_ >= kQuietFramesBeforeSparePage) MakeSparePage(budget);
}

// For a kind whose newest page is half full, which is when the next is likely to be needed soon, and only within the
// budget. One a frame.
void TextureCache::MakeSparePage(std::size_t budget) {
    if (bytes_ + kPageBytes > budget) return;
    for (Pages* pages : {&picturePages_, &glyphPages_}) {
        if (pages->spare || pages->shelves.empty()) continue;
        const int newest = std::ranges::max(pages->shelves, {}, &Shelf::page).page;
        int filled = 0;
        for (const Shelf& shelf : pages->shelves) {
            if (shelf.page == newest) filled = std::max(filled, shelf.top + shelf.height);
        }
        if (filled < kPageSide / 2) continue;
        const Timed timed(*this);
        pages->spare = AddTexture(kPageSide, kPageSide);
        return;
    }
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
    busyThisFrame_ = true;
    const Timed timed(*this);
    if (const auto done = Upload(cached, halvings)) return *done;
    if (auto loaded = cached.uploads.contains(halvings) ? std::nullopt : TryLoad(cached, halvings)) {
        if (IsLarge(sprite)) {
            cached.uploads[halvings] = {std::move(*loaded), {-1, {{0, 0}, {1, 1}}, false, {}}, 0, 0};
            if (const auto done = Upload(cached, halvings)) return *done;
        } else if (const auto region = Store(loaded->pixels, picturePages_, loaded->coverage)) {
            cached.byHalvings[halvings] = {*region, frame_, 0};
            return *region;
        } else {
            cached.decoding[halvings] = Waiting(std::move(*loaded));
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
    if (upload.region.texture < 0) {
        if (!MayMakeTexture()) return std::nullopt;
        const std::size_t before = bytes_;
        upload.region.texture = AddTexture(pixels.width, pixels.height);
        upload.region.opaque = upload.loaded.coverage.solid.Area() == 1;
        upload.bytes = bytes_ - before;
    }
    // The first load of a frame goes ahead whatever the time, so that each frame gets somewhere.
    const auto hasTime = [&] {
        return !timeLeft_ || !loadedThisFrame_ || std::chrono::steady_clock::now() - start < *timeLeft_;
    };
    while (upload.rowsDone < pixels.height && hasTime()) {
        loadedThisFrame_ = true;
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
    const auto job = picture.decoding.find(halvings);
    const bool ready = job != picture.decoding.end() && IsReady(job->second);
    if (!timeLeft_) {
        // A frame without a limit shows everything, so what is still on its way is decoded here too.
        Loaded loaded = ready ? job->second.get() : load();
        if (job != picture.decoding.end()) picture.decoding.erase(job);
        return loaded;
    }
    if (job == picture.decoding.end()) {
        picture.decoding.emplace(halvings, loader_.Run(load));
        return std::nullopt;
    }
    if (!ready || !HasTime()) return std::nullopt;
    Loaded loaded = job->second.get();
    picture.decoding.erase(job);
    return loaded;
}

bool TextureCache::Letters(Font font, std::u32string_view codes, float size, float outline,
                           std::vector<Glyph>& glyphs) {
    glyphs.clear();
    const int pixelSize = GlyphPixelSize(size);
    bool whole = true;
    // All are asked for, so that they come together.
    for (const char32_t code : codes) {
        const Glyph* glyph = FindOrLoad(font, code, pixelSize, StrokeFor(outline, pixelSize));
        if (glyph) glyphs.push_back(*glyph);
        whole &= glyph != nullptr;
    }
    if (whole) return true;
    for (const int other : std::views::reverse(kGlyphSizes)) {
        if (other == pixelSize) continue;
        glyphs.clear();
        for (const char32_t code : codes) {
            const auto found = glyphs_.find(GlyphKey(font, code, other, StrokeFor(outline, other)));
            if (found == glyphs_.end()) break;
            glyphs.push_back(found->second);
        }
        if (glyphs.size() == codes.size()) return true;
    }
    glyphs.clear();
    return false;
}

const TextureCache::Glyph* TextureCache::FindOrLoad(Font font, char32_t code, int pixelSize, int stroke) {
    const std::uint64_t key = GlyphKey(font, code, pixelSize, stroke);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    busyThisFrame_ = true;
    const Timed timed(*this);
    Fonts& fonts = AppState<Fonts>();
    const auto render = [&fonts, font, code, pixelSize, stroke] {
        return ForPage(fonts.Render(font, code, pixelSize, stroke), pixelSize);
    };
    const auto job = rendering_.find(key);
    const bool ready = job != rendering_.end() && IsReady(job->second);
    std::pair<Bitmap, Rect> rendered;
    if (!timeLeft_) {
        rendered = ready ? job->second.get() : render();
        if (job != rendering_.end()) rendering_.erase(job);
    } else if (job == rendering_.end()) {
        fonts.Prepare(font, code);
        rendering_.emplace(key, loader_.Run(render));
        return nullptr;
    } else if (!ready || !HasTime()) {
        return nullptr;
    } else {
        rendered = job->second.get();
        rendering_.erase(job);
    }
    auto& [pixels, box] = rendered;
    if (pixels.width == 0) return &(glyphs_[key] = Glyph{{}, box});
    const auto region = Store(pixels, glyphPages_);
    if (!region) {
        rendering_.emplace(key, Waiting(std::move(rendered)));
        return nullptr;
    }
    return &(glyphs_[key] = Glyph{*region, box});
}

void TextureCache::Clear() {
    loader_.DropWaiting();
    pictures_.clear();
    glyphs_.clear();
    rendering_.clear();
    picturePages_ = {};
    glyphPages_ = {};
    bytes_ = 0;
    quietSince_ = frame_;
    target_.DropTextures();
}

int TextureCache::AddTexture(int width, int height) {
    bytes_ += sizeof(std::uint32_t) * width * height;
    loadedThisFrame_ = true;
    return target_.AddTexture(width, height);
}

std::optional<TextureRegion> TextureCache::Store(const Bitmap& pixels, Pages& pages, const Coverage& coverage) {
    if (std::max(pixels.width, pixels.height) > kLargestOnPage) {
        if (!MayMakeTexture()) return std::nullopt;
        const int texture = AddTexture(pixels.width, pixels.height);
        target_.WriteTexture(texture, 0, 0, pixels);
        return TextureRegion{texture, {{0, 0}, {1, 1}}, coverage.solid.Area() == 1, coverage};
    }
    const Bitmap padded = Padded(pixels);
    Shelf* shelf = ShelfFor(padded.width, padded.height, pages);
    if (!shelf) return std::nullopt;
    target_.WriteTexture(shelf->page, shelf->used, shelf->top, padded);
    loadedThisFrame_ = true;
    const Vec2 corner{shelf->used + 1.0f, shelf->top + 1.0f};
    shelf->used += padded.width;
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    return TextureRegion{shelf->page, {corner / kPageSide, (corner + size) / kPageSide}, false, coverage};
}

TextureCache::Shelf* TextureCache::ShelfFor(int width, int height, Pages& pages) {
    constexpr int kHeightStep = 16;
    height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    std::vector<Shelf>& shelves = pages.shelves;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + width <= kPageSide) return &shelf;
    }
    std::map<int, int> filledByPage;
    for (const Shelf& shelf : shelves) filledByPage[shelf.page] = shelf.top + shelf.height;
    for (const auto& [page, filled] : filledByPage) {
        if (filled + height <= kPageSide) return &shelves.emplace_back(Shelf{page, filled, height, 0});
    }
    if (!pages.spare && !MayMakeTexture()) return nullptr;
    const int page = pages.spare ? *std::exchange(pages.spare, std::nullopt) : AddTexture(kPageSide, kPageSide);
    return &shelves.emplace_back(Shelf{page, 0, height, 0});
}

}  // namespace vorandel
