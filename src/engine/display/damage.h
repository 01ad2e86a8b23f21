// Which parts of the picture a frame changes. Without a graphics card, filling pixels is most of a frame's time, and
// most of a machine stands still while its balls run: the window keeps the last frame and fills again only these.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/draw/render_target.h"

namespace vorandel {

// Pixels of the target, from its top left corner.
struct PixelArea {
    int x, y, width, height;

    bool operator==(const PixelArea&) const = default;
};

class Damage {
public:
    // Areas further apart than this are filled one by one; a target is covered by this many at most.
    static constexpr int kTile = 16;
    static constexpr int kMostAreas = 8;

    // These texels of a texture of this size were written since the last frame.
    void TextureWritten(int texture, const PixelArea& texels, Vec2 size);
    // Everything drawn with the texture may look different: its filtering changed, or it was dropped.
    void TextureChanged(int texture);
    // The next frame is filled whole: the pixels that the target kept are lost, or its textures.
    void Forget();

    // The areas of a target of this size whose pixels may differ from those of the frame before, each pixel that
    // differs inside one of them; the whole target when there is no frame before to keep. This frame becomes the one
    // before.
    std::vector<PixelArea> Next(const DrawList& list, int width, int height);

private:
    struct Triangle {
        std::uint64_t key;  // of its texture, blending and corners
        int firstIndex;     // in its list's indices
        int texture;
        bool opaque;
        Rect pixels, uv;
    };

    static std::vector<Triangle> TrianglesOf(const DrawList& list);
    bool Same(const Triangle& triangle, const DrawList& list, int place) const;
    int Match(const Triangle& triangle, const DrawList& list, int next);
    bool Touched(const Triangle& triangle) const;
    void Mark(const Rect& pixels);
    std::vector<PixelArea> Areas() const;

    DrawList before_;
    std::vector<Triangle> trianglesBefore_;
    std::vector<int> heads_, chain_;  // the triangles before, by their keys: the first of each chain, and the next
    std::vector<char> matched_;
    int width_ = 0, height_ = 0;
    bool whole_ = true;
    std::unordered_map<int, std::vector<Rect>> written_;  // since the frame before, by texture, in uv
    std::vector<int> changed_;
    std::vector<char> tiles_;  // of this frame, marked where it may differ
    int columns_ = 0, rows_ = 0;
};

}  // namespace vorandel
