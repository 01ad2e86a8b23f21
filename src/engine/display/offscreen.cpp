/*
 * Rasterises draw lists on the processor into a bitmap. Draw starts from a black picture and fills
 * the triangles in list order, so later ones blend over earlier ones. For each pixel centre inside
 * a triangle, FillTriangle interpolates the corners' values, samples the texture with them and
 * blends the result over the picture. Batches name textures by the numbers that AddTexture
 * returned, so a texture has to be added before it is written or drawn.
 */
#include "engine/display/offscreen.h"

#include <array>

namespace vorandel {
namespace {

constexpr std::uint32_t kOpaqueBlack = 0xff000000;
constexpr std::uint32_t kEvenBytes = 0x00ff00ff;

// `weight` is b's share, of 256.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // Two channels are mixed per multiplication, each with 16 bits of room. The weights sum to
    // 256, so a product is at most 255 * 256 and can't spill into its neighbour. Bytes 100 and 200
    // at weight 64 give 32000, which is 125 after the shift.
    const std::uint32_t even = (a & kEvenBytes) * (256 - weight) + (b & kEvenBytes) * weight;
    const std::uint32_t odd = (a >> 8 & kEvenBytes) * (256 - weight) + (b >> 8 & kEvenBytes) * weight;
    return (even >> 8 & kEvenBytes) | (odd & ~kEvenBytes);
}

std::uint32_t Sample(const Bitmap& texture, float u, float v) {
    // Texel centres lie at halves, hence the 0.5 taken off; the low 8 bits are the share of the
    // next texel. With width 4, u = 0.5 gives 384: texel 1 mixed evenly with texel 2. Clamping
    // repeats the edge texels.
    const auto x = static_cast<int>(std::clamp(u * texture.width - 0.5f, 0.0f, texture.width - 1.0f) * 256 + 0.5f);
    const auto y = static_cast<int>(std::clamp(v * texture.height - 0.5f, 0.0f, texture.height - 1.0f) * 256 + 0.5f);
    const int left = x >> 8, right = std::min(left + 1, texture.width - 1);
    const int top = y >> 8, bottom = std::min(top + 1, texture.height - 1);
    return Mix(Mix(texture.At(left, top), texture.At(right, top), x & 255),
               Mix(texture.At(left, bottom), texture.At(right, bottom), x & 255), y & 255);
}

// A vertex's u, v, blue, green, red and alpha, which vary evenly over a triangle.
using Shading = std::array<float, 6>;

Shading ShadingOf(const Vertex& vertex) {
    // Colours follow the pixel's bytes from the lowest, so that Over can pair channel n with
    // element 2 + n.
    return {vertex.uv.x, vertex.uv.y, vertex.b / 255.0f, vertex.g / 255.0f, vertex.r / 255.0f, vertex.a / 255.0f};
}

std::uint32_t Over(std::uint32_t beneath, std::uint32_t texel, const Shading& shading) {
    // Colours count as already multiplied by alpha, so only what is beneath is scaled here. A
    // texel blue of 64 with alpha 128, under a white opaque vertex, over blue 255 gives 64 + 127 =
    // 191.
    const float kept = 1 - static_cast<float>(texel >> 24) / 255 * shading[5];
    std::uint32_t result = kOpaqueBlack;
    for (int channel = 0; channel < 3; ++channel) {
        const float value = static_cast<float>(texel >> 8 * channel & 255) * shading[2 + channel] +
                            static_cast<float>(beneath >> 8 * channel & 255) * kept;
        result |= static_cast<std::uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)) << 8 * channel;
    }
    return result;
}

// The first pixel whose centre is at or past a coordinate. Using it for both ends of a span gives a pixel on a shared
// edge to exactly one of the two triangles.
int FirstPixelFrom(float coordinate, int limit) {
    // Clamping comes before the conversion, so far-off coordinates still fit an int. A span from
    // 2.5 to 4.5 fills pixels 2 and 3.
    return static_cast<int>(std::ceil(std::clamp(coordinate - 0.5f, 0.0f, static_cast<float>(limit))));
}

}  // namespace

int Offscreen::AddTexture(int width, int height) {
    textures_.emplace_back(width, height);
    // The number is a place in the vector, which is why dropping one texture empties its place
    // instead of erasing it.
    return static_cast<int>(textures_.size()) - 1;
}

void Offscreen::WriteTexture(int texture, int x, int y, const Bitmap& pixels) {
    for (int row = 0; row < pixels.height; ++row) {
        // Nothing is clipped: the pixels must fit inside the texture at x, y.
        std::copy_n(&pixels.pixels[row * pixels.width], pixels.width, &textures_[texture].At(x, y + row));
    }
}

void Offscreen::Draw(const DrawList& list) {
    const Vec2 size = kPictureSize * scale_;
    picture_ = Bitmap(static_cast<int>(size.x), static_cast<int>(size.y), kOpaqueBlack);
    for (const DrawList::Batch& batch : list.batches) {
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            FillTriangle(textures_[batch.texture], list.vertices[list.indices[i]], list.vertices[list.indices[i + 1]],
                         list.vertices[list.indices[i + 2]]);
        }
    }
}

void Offscreen::FillTriangle(const Bitmap& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Transform fromWeights{b.position - a.position, c.position - a.position, a.position};
    // Flat triangles, and those with infinite or NaN corners, have no usable inverse and are
    // skipped. The sign doesn't matter, so both windings are drawn.
    if (!std::isnormal(fromWeights.Determinant())) return;
    const Transform toWeights = fromWeights.Inverse();
    const Shading atA = ShadingOf(a), atB = ShadingOf(b), atC = ShadingOf(c);

    std::array<Vec2, 3> corners{a.position, b.position, c.position};
    // By height, the side from top to bottom spans all the rows, while the other two meet at the
    // middle corner.
    std::ranges::sort(corners, {}, &Vec2::y);
    const auto [top, middle, bottom] = corners;
    const auto crossing = [](Vec2 from, Vec2 to, float y) {
        return Lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
    };

    const int endRow = FirstPixelFrom(bottom.y, picture_.height);
    for (int row = FirstPixelFrom(top.y, picture_.height); row < endRow; ++row) {
        const float y = row + 0.5f;
        const float longSide = crossing(top, bottom, y);
        // A row's centre is at or below the top and above the bottom, so the side chosen here is
        // never level and crossing doesn't divide by zero.
        const float shortSide = y < middle.y ? crossing(top, middle, y) : crossing(middle, bottom, y);
        const int endColumn = FirstPixelFrom(std::max(longSide, shortSide), picture_.width);
        for (int column = FirstPixelFrom(std::min(longSide, shortSide), picture_.width); column < endColumn; ++column) {
            // The shares of b and c, with a's being the rest: (1, 0) at b, (0, 1) at c and (0, 0)
            // at a.
            const Vec2 weights = toWeights.ApplyToVector(Vec2{column + 0.5f, y} - a.position);
            Shading shading;
            for (std::size_t i = 0; i < shading.size(); ++i) {
                shading[i] = atA[i] + (atB[i] - atA[i]) * weights.x + (atC[i] - atA[i]) * weights.y;
            }
            // Only a texel that is zero in all four channels is skipped; one with colour but no
            // alpha still adds its light.
            if (const std::uint32_t texel = Sample(texture, shading[0], shading[1])) {
                picture_.At(column, row) = Over(picture_.At(column, row), texel, shading);
            }
        }
    }
}

}  // namespace vorandel
