/*
 * Measures and renders single characters with SDL_ttf, opening each typeface when it is first
 * needed and turning to a fallback face for characters that the chosen one lacks. Each face holds
 * two fonts over the same bytes: one stays at a fixed large size for measuring, while the other
 * changes size and outline with every rendering. One lock guards the opening of faces and another
 * lets one rendering run at a time. A character is prepared first, so that rendering finds its
 * face already open.
 */
#include "engine/draw/fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/services.h"
#include "engine/core/utf8.h"
#include "engine/draw/sdl_support.h"

namespace vorandel {
namespace {

// In the order of `Font`, whose values index this list; the fallback comes after them and has no
// value of its own.
constexpr const char* kFiles[] = {"fonts/body", "fonts/heavy", "fonts/counter", "fonts/logo", "fonts/fallback"};
constexpr std::size_t kFallback = 4;
// Large, so that whole pixels are fine enough to measure in.
constexpr int kMeasuringSize = 500;

using FontPtr = std::unique_ptr<TTF_Font, FreeWith<TTF_CloseFont>>;

// From memory, since every glyph would otherwise seek in the file. The bytes must outlive the font.
FontPtr OpenFont(const std::string& name, const std::string& bytes) {
    // The 1 hands the stream to SDL_ttf, which closes it along with the font.
    FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize));
    if (!font) throw std::runtime_error("can't open the font " + name + ": " + TTF_GetError());
    // Hinting would fit outlines to the pixel grid of one size, and the measures would no longer
    // scale to others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

// Cuts a rendered line down to its ink. `topLeft` is where the cut began, y down.
Fonts::Glyph CropToInk(const Bitmap& line) {
    int left = line.width, right = -1, top = line.height, bottom = -1;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.At(x, y) >> 24 == 0) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = y;
        }
    }
    // A blank, such as a space, never moved `right` from -1.
    if (right < left) return {};
    Bitmap ink(right - left + 1, bottom - top + 1);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) ink.At(x, y) = line.At(left + x, top + y);
    }
    return {std::move(ink), {static_cast<float>(left), static_cast<float>(top)}};
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(const std::string& name)
        : bytes_(AppState<Assets>().ReadText(name).value_or("")),
          measuring_(OpenFont(name, bytes_)),
          drawing_(OpenFont(name, bytes_)) {}

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code); }
    // The same, from the font that only rendering uses.
    bool Draws(char32_t code) const { return TTF_GlyphIsProvided32(drawing_.get(), code); }

    float CapHeight() const {
        int top = 0;
        TTF_GlyphMetrics32(measuring_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
        return static_cast<float>(top) / kMeasuringSize;
    }

    float Advance(char32_t code, char32_t next) {
        // The pair makes one key, the character in the high half: 'A' before 'V' is 0x4100000056.
        // The cache has no lock of its own.
        const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{code} << 32 | next);
        if (isNew) entry->second = static_cast<float>(PlainAdvance(code) + Kerning(code, next)) / kMeasuringSize;
        return entry->second;
    }

    Glyph Render(char32_t code, int pixelSize, int outline) {
        TTF_SetFontSize(drawing_.get(), pixelSize);
        // Drawn without an outline first, even when only the stroke is wanted: this resets the
        // outline left by an earlier call, and the stroke is placed by this glyph.
        Glyph glyph = RenderInk(code, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(drawing_.get(), code, &left, nullptr, nullptr, &top, nullptr);
        const int baseline = std::max(TTF_FontAscent(drawing_.get()), top);
        // A glyph that reaches left of the pen shifts the rendered line, so its negative bearing
        // is added back. Rows count down from the top of the line: with the baseline at 40, ink
        // that starts in row 10 has its top 30 above the baseline.
        glyph.topLeft = {glyph.topLeft.x + std::min(left, 0), baseline - glyph.topLeft.y};
        if (outline == 0 || glyph.pixels.width == 0) return glyph;

        // A round stroke grows the glyph equally on every side.
        Glyph stroke = RenderInk(code, outline);
        // Both share a centre: a 20 by 30 glyph at (2, 30) with a 26 by 36 stroke puts the stroke
        // at (-1, 33).
        stroke.topLeft = glyph.topLeft + Vec2{static_cast<float>(glyph.pixels.width - stroke.pixels.width),
                                              static_cast<float>(stroke.pixels.height - glyph.pixels.height)} /
                                             2;
        return stroke;
    }

private:
    int PlainAdvance(char32_t code) const {
        int advance = 0;
        TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
        return advance;
    }

    // SDL_ttf reads modern kerning tables only while it shapes a line, so the pair is measured with and without.
    int Kerning(char32_t code, char32_t next) const {
        // A next character that this face lacks comes from another face, so there is no pair to
        // kern.
        if (next == 0 || !Has(next)) return 0;
        const std::string pair = EncodeUtf8(std::u32string{code, next});
        int kerned = 0, plain = 0;
        TTF_SetFontKerning(measuring_.get(), 1);
        TTF_SizeUTF8(measuring_.get(), pair.c_str(), &kerned, nullptr);
        TTF_SetFontKerning(measuring_.get(), 0);
        TTF_SizeUTF8(measuring_.get(), pair.c_str(), &plain, nullptr);
        return kerned - plain;
    }

    Glyph RenderInk(char32_t code, int outline) {
        // The font keeps its outline between calls, so it is set each time, 0 included.
        TTF_SetFontOutline(drawing_.get(), outline);
        const auto line = ToBitmap(SurfacePtr(TTF_RenderGlyph32_Blended(drawing_.get(), code, {255, 255, 255, 255})));
        return line ? CropToInk(*line) : Glyph{};
    }

    // Declared before the fonts that read from it, so it is filled before they open and freed
    // after they close.
    std::string bytes_;
    FontPtr measuring_;
    FontPtr drawing_;
    std::unordered_map<std::uint64_t, float> advances_;
};

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("can't draw text: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts must be closed while the library is still running; left to the member's own
    // destructor, they would close after TTF_Quit.
    faces_ = {};
    TTF_Quit();
}

Fonts::Face& Fonts::Open(std::size_t index) {
    const std::lock_guard lock(opening_);
    if (!faces_[index]) faces_[index] = std::make_unique<Face>(kFiles[index]);
    // The reference outlives the lock because an opened face stays in place until the destructor.
    return *faces_[index];
}

Fonts::Face& Fonts::FaceFor(Font font, char32_t code) {
    Face& own = Open(static_cast<std::size_t>(font));
    // The fallback is used even if it lacks the character too.
    return own.Has(code) ? own : Open(kFallback);
}

float Fonts::Advance(Font font, char32_t code, char32_t next) { return FaceFor(font, code).Advance(code, next); }

float Fonts::CapHeight(Font font) { return FaceFor(font, 'H').CapHeight(); }

// The result is dropped; what counts is that the face, and the fallback if needed, are now open,
// so that `Render` reads no assets on another thread.
void Fonts::Prepare(Font font, char32_t code) { FaceFor(font, code); }

// The measuring fonts are the game thread's alone, so the face is chosen by the drawing ones.
Fonts::Glyph Fonts::Render(Font font, char32_t code, int pixelSize, int outline) {
    // Held throughout, since size and outline are set on a shared font before it draws.
    const std::lock_guard lock(rendering_);
    Face& own = Open(static_cast<std::size_t>(font));
    return (own.Draws(code) ? own : Open(kFallback)).Render(code, pixelSize, outline);
}

}  // namespace vorandel
