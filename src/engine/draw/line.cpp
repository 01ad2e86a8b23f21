#include "engine/draw/line.h"

#include "engine/draw/painter.h"

namespace vorandel {
namespace {

// A very sharp corner is blunted rather than drawn as a long spike.
constexpr float kLeastMitreCosine = 0.4f;

}  // namespace

void Line::Paint(Painter& painter) {
    std::vector<Vec2> path = points;
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;

    // The line is a disc cut in two: its halves are the ends and its diameter is stretched along the way.
    const TextureRegion disc = painter.RegionOf(Sprite::Disc(), Uniform(width));
    const float radius = width / 2;
    const auto heading = [&](std::size_t from) { return (path[from + 1] - path[from]).Normalized(); };
    const auto side = [&](std::size_t i) {
        const Vec2 before = heading(i == 0 ? 0 : i - 1), after = heading(std::min(i, path.size() - 2));
        const Vec2 middle = (before + after).Normalized();
        return middle.Perpendicular() * (radius / std::max(Dot(middle, after), kLeastMitreCosine));
    };
    const auto strip = [&](Vec2 from, Vec2 fromSide, float fromU, Vec2 to, Vec2 toSide, float toU) {
        painter.Fill(disc,
                     {{{from + fromSide, {fromU, 0}, color},
                       {to + toSide, {toU, 0}, color},
                       {to - toSide, {toU, 1}, color},
                       {from - fromSide, {fromU, 1}, color}}},
                     additive ? Blend::Additive : Blend::Normal);
    };

    const std::size_t last = path.size() - 1;
    strip(path[0] - heading(0) * radius, side(0), 0, path[0], side(0), 0.5f);
    for (std::size_t i = 0; i < last; ++i) strip(path[i], side(i), 0.5f, path[i + 1], side(i + 1), 0.5f);
    strip(path[last], side(last), 0.5f, path[last] + heading(last - 1) * radius, side(last), 1);
}

}  // namespace vorandel
