// The game's typefaces: their measures, which are the same at every size, and their glyphs. Reached with
// `AppState<Fonts>()`.
#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "engine/core/geometry.h"
#include "engine/draw/bitmap.h"

namespace vorandel {

enum class Font { Body, Heavy, Counter, Logo };

class Fonts {
public:
    struct Glyph {
        Bitmap pixels;  // white; empty for a blank
        Vec2 topLeft;   // from the pen on the baseline, y up
    };

    Fonts();
    ~Fonts();

    // As fractions of the type size. `next` may be 0; otherwise the pair's kerning is included.
    float Advance(Font font, char32_t code, char32_t next);
    float CapHeight(Font font);

    // Opens the face that draws the character. Call it on the game's thread before rendering it on another.
    void Prepare(Font font, char32_t code);
    // With an outline, only the stroke around the glyph. Any thread may render, one at a time, once it is prepared.
    Glyph Render(Font font, char32_t code, int pixelSize, int outline);

private:
    class Face;

    Face& Open(std::size_t index);
    // The font itself, or the fallback for a character that it lacks.
    Face& FaceFor(Font font, char32_t code);

    std::array<std::unique_ptr<Face>, 5> faces_;
    std::mutex opening_, rendering_;
};

}  // namespace vorandel
