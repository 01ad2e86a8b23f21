#include "engine/draw/painter.h"

namespace vorandel {
namespace {

using Corner = Painter::Corner;
using Polygon = std::vector<Corner>;

// In pixels of the target. Saving fewer than this costs more in triangles than it gains.
constexpr float kLeastAreaWorthCutting = 4000;
// A solid picture as small as a card's cell still hides enough to be worth cutting out of what is behind it.
constexpr float kLeastAreaWorthHiding = 2500;
// Without a graphics card each batch costs about as much as filling a few thousand pixels. A shape joins an earlier
// batch of its texture if nothing drawn between them overlaps it; this far back at most, checking this many shapes of
// each batch before it settles for their bounds.
constexpr std::size_t kBatchesLookedBack = 24;
constexpr std::size_t kShapesCheckedInBatch = 48;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// One step of Sutherland and Hodgman's clipping: the part of `polygon` on the inward side of a line, of the corners'
// positions or, with `ofUv`, of their places in the texture.
void KeepSide(const Polygon& polygon, Vec2 onLine, Vec2 inward, Polygon& kept, bool ofUv = false) {
    kept.clear();
    const auto depth = [&](const Corner& corner) { return Dot(inward, (ofUv ? corner.uv : corner.position) - onLine); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth > 0) kept.push_back(from);
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        const float t = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
}

Rect BoundsOf(const Polygon& polygon) {
    Rect bounds{polygon[0].position, polygon[0].position};
    for (const Corner& corner : polygon) bounds = bounds.Including(corner.position);
    return bounds;
}

// Hands over what lies outside a rectangle, in up to four convex pieces.
template <class Take>
void ForEachPieceOutside(Polygon rest, const Rect& rect, Take take) {
    const std::pair<Vec2, Vec2> sides[] = {
        {rect.min, {0, 1}}, {rect.max, {0, -1}}, {rect.min, {1, 0}}, {rect.max, {-1, 0}}};
    Polygon piece;
    for (const auto& [onLine, inward] : sides) {
        KeepSide(rest, onLine, -inward, piece);
        if (piece.size() >= 3) take(piece);
        KeepSide(rest, onLine, inward, piece);
        rest.swap(piece);
    }
}

// What the masks leave of a rectangle, if that is a rectangle too; otherwise nothing.
Rect WithinMasks(Rect rect, const ClipArea* masks) {
    if (!masks) return rect;
    for (const ClipArea* area = masks; area; area = area->outer.get()) {
        if (area->corners.size() == 4) rect = rect.Intersection(Rect::Between(area->corners[0], area->corners[2]));
    }
    rect = {rect.min + Uniform(0.5f), rect.max - Uniform(0.5f)};
    const Vec2 corners[] = {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
    return std::ranges::all_of(corners, [masks](Vec2 corner) { return masks->Contains(corner); }) ? rect : Rect{};
}

}  // namespace

bool Painter::Batch::Covers(const Rect& rect) const {
    // Shapes that only touch share no pixel.
    const auto overlaps = [&](const Rect& other) { return rect.Intersection(other).Area() > 0; };
    if (!overlaps(bounds)) return false;
    if (shapes.size() > kShapesCheckedInBatch) return true;
    return std::ranges::any_of(shapes, overlaps);
}

// Drawing it in that batch, later than the shapes there but earlier than those of the batches after it, changes nothing
// as long as none of those overlaps it.
void Painter::AppendFan(const Polygon& polygon, const Rect& bounds, int texture, bool opaque) {
    std::size_t index = batchCount_;
    for (std::size_t back = 0; back < std::min(batchCount_, kBatchesLookedBack); ++back) {
        const Batch& batch = batches_[batchCount_ - 1 - back];
        if (batch.texture == texture && batch.opaque == opaque) {
            index = batchCount_ - 1 - back;
            break;
        }
        if (batch.Covers(bounds)) break;
    }
    if (index == batchCount_) {
        if (batches_.size() == batchCount_) batches_.emplace_back();
        Batch& added = batches_[batchCount_++];
        added.texture = texture;
        added.opaque = opaque;
        added.bounds = bounds;
        added.shapes.clear();
        added.vertices.clear();
        added.indices.clear();
    }
    Batch& batch = batches_[index];
    batch.bounds = {{std::min(batch.bounds.min.x, bounds.min.x), std::min(batch.bounds.min.y, bounds.min.y)},
                    {std::max(batch.bounds.max.x, bounds.max.x), std::max(batch.bounds.max.y, bounds.max.y)}};
    if (batch.shapes.size() <= kShapesCheckedInBatch) batch.shapes.push_back(bounds);
    const int first = static_cast<int>(batch.vertices.size());
    for (const auto& [position, uv, color] : polygon) {
        batch.vertices.push_back({position, uv, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    }
    for (int i = 2; i < static_cast<int>(polygon.size()); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
}

void Painter::BeginFrame(float scale) {
    scale_ = scale;
    shapes_.clear();
    covers_.clear();
    corners_.clear();
}

void Painter::Begin(const Placement& placement, Color shade) {
    placement_ = &placement;
    tint_ = placement.tint * shade;
    zoom_ = scale_ * std::sqrt(std::max(transform().right.SquaredLength(), transform().up.SquaredLength()));
}

TextureRegion Painter::RegionOf(const Sprite& sprite, Vec2 drawnSize) {
    const Vec2 own = sprite.size();
    return textures_.Picture(sprite, zoom_ * std::max(std::abs(drawnSize.x) / own.x, std::abs(drawnSize.y) / own.y));
}

Vec2 Painter::ToTarget(Vec2 inPicture) const {
    return Vec2{inPicture.x - kPictureRect.min.x, kPictureRect.max.y - inPicture.y} * scale_;
}

// A cut between two pixels leaves no crack, however the pieces beside it are rounded.
Rect Painter::WholePixelsOf(const Rect& inPicture) const {
    const Rect shown = inPicture.Intersection(kPictureRect);
    if (shown.Area() == 0) return {};
    const auto [min, max] = Rect::Between(ToTarget(shown.min), ToTarget(shown.max));
    return {{std::ceil(min.x), std::ceil(min.y)}, {std::floor(max.x), std::floor(max.y)}};
}

void Painter::Fill(const TextureRegion& region, const Quad& quad, Blend blend) {
    if (region.texture < 0) return;
    polygon_.assign(quad.begin(), quad.end());
    for (Corner& corner : polygon_) corner.position = transform().Apply(corner.position);
    const auto keep = [this](Vec2 onLine, Vec2 inward, bool ofUv = false) {
        KeepSide(polygon_, onLine, inward, scratch_, ofUv);
        polygon_.swap(scratch_);
    };
    // A round picture, such as a glow, has clear corners, which a large one needn't fill.
    if (BoundsOf(polygon_).Area() * scale_ * scale_ >= kLeastAreaWorthCutting) {
        const Coverage::Corners& cut = region.coverage.inkCorners;
        const std::pair<Vec2, Vec2> lines[] = {{{cut.topLeft, 0}, {1, 1}},
                                               {{1 - cut.topRight, 0}, {-1, 1}},
                                               {{cut.bottomLeft, 1}, {1, -1}},
                                               {{1 - cut.bottomRight, 1}, {-1, -1}}};
        for (const auto& [onLine, inward] : lines) {
            if (onLine.x > 0 && onLine.x < 1) keep(onLine, inward, true);
        }
    }
    for (const ClipArea* area = placement_->clip.get(); area; area = area->outer.get()) {
        for (std::size_t i = 0; i < area->corners.size(); ++i) {
            keep(area->corners[i], (area->corners[(i + 1) % area->corners.size()] - area->corners[i]).Perpendicular());
        }
    }
    if (polygon_.size() < 3) return;
    // Pixels outside the picture cost nothing, but what is cut to it is what can be counted.
    if (const Rect bounds = BoundsOf(polygon_);
        !kPictureRect.Contains(bounds.min) || !kPictureRect.Contains(bounds.max)) {
        keep(kPictureRect.min, {1, 0}), keep(kPictureRect.min, {0, 1});
        keep(kPictureRect.max, {-1, 0}), keep(kPictureRect.max, {0, -1});
        if (polygon_.size() < 3) return;
    }

    Shape& shape = shapes_.emplace_back(Shape{corners_.size(), polygon_.size(), region.texture, region.opaque});
    for (const Corner& corner : polygon_) {
        const Color color = corner.color * tint_;
        const float alpha = Clamp01(color.a), hiding = blend == Blend::Additive ? 0 : alpha;
        corners_.push_back({ToTarget(corner.position),
                            region.uv.min + corner.uv * region.uv.Size(),
                            {color.r * alpha, color.g * alpha, color.b * alpha, hiding}});
        shape.opaque &= hiding == 1;
    }
}

void Painter::Fill(const TextureRegion& region, Rect rect, Rect uv, Color top, Color bottom, Blend blend) {
    // Clear margins needn't be filled.
    const Rect inked = uv.Intersection(region.coverage.ink);
    const Vec2 size = uv.Size();
    if (size.x > 0 && size.y > 0 && inked.Area() < uv.Area()) {
        if (inked.Size().x <= 0 || inked.Size().y <= 0) return;
        const auto across = [&](float u) { return Lerp(rect.min.x, rect.max.x, (u - uv.min.x) / size.x); };
        const auto down = [&](float v) { return (v - uv.min.y) / size.y; };
        const Color topColor = Lerp(top, bottom, down(inked.min.y)), bottomColor = Lerp(top, bottom, down(inked.max.y));
        rect = {{across(inked.min.x), Lerp(rect.max.y, rect.min.y, down(inked.max.y))},
                {across(inked.max.x), Lerp(rect.max.y, rect.min.y, down(inked.min.y))}};
        uv = inked;
        top = topColor;
        bottom = bottomColor;
    }
    const std::size_t index = shapes_.size();
    Fill(region,
         {{{{rect.min.x, rect.max.y}, uv.min, top},
           {rect.max, {uv.max.x, uv.min.y}, top},
           {{rect.max.x, rect.min.y}, uv.max, bottom},
           {rect.min, {uv.min.x, uv.max.y}, bottom}}},
         blend);
    const bool isUpright = transform().right.y == 0 && transform().up.x == 0;
    if (shapes_.size() == index || !isUpright || rect.Area() * zoom_ * zoom_ < kLeastAreaWorthHiding) return;

    const auto inPicture = [&](Rect part) {
        part = part.Intersection(uv);
        if (part.Area() == 0) return Rect{};
        const auto place = [&](Vec2 at) {
            return transform().Apply({Lerp(rect.min.x, rect.max.x, (at.x - uv.min.x) / uv.Size().x),
                                      Lerp(rect.max.y, rect.min.y, (at.y - uv.min.y) / uv.Size().y)});
        };
        return Rect::Between(place(part.min), place(part.max));
    };
    shapes_.back().hole = WholePixelsOf(inPicture(region.coverage.clear));
    if (blend == Blend::Additive || std::min(top.a, bottom.a) * tint_.a < 1) return;
    const Rect solid = WholePixelsOf(WithinMasks(inPicture(region.coverage.solid), placement_->clip.get()));
    if (solid.Area() >= kLeastAreaWorthHiding) covers_.push_back({index, solid});
}

void Painter::EndFrame(DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    batchCount_ = 0;
    std::span<const Cover> later = covers_;
    for (std::size_t index = 0; index < shapes_.size(); ++index) {
        if (!later.empty() && later.front().shape == index) later = later.subspan(1);
        const Shape& shape = shapes_[index];
        const auto corners = std::span(corners_).subspan(shape.firstCorner, shape.cornerCount);
        polygon_.assign(corners.begin(), corners.end());
        const auto emit = [&](const Polygon& piece) { Emit(shape, piece, later); };
        if (shape.hole.Area() >= kLeastAreaWorthCutting) {
            ForEachPieceOutside(polygon_, shape.hole, emit);
        } else {
            emit(polygon_);
        }
    }
    // Each batch's vertices together, in the order of its indices.
    for (const Batch& batch : std::span(batches_).first(batchCount_)) {
        const int first = static_cast<int>(list.vertices.size());
        list.batches.push_back({batch.texture, batch.opaque, static_cast<int>(list.indices.size()),
                                static_cast<int>(batch.indices.size())});
        list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        for (const int index : batch.indices) list.indices.push_back(first + index);
    }
}

// Filling pixels is most of a frame's cost without a graphics card, and under a pop-up most of them are hidden.
void Painter::Emit(const Shape& shape, const Polygon& polygon, std::span<const Cover> covers) {
    const Rect bounds = BoundsOf(polygon).Intersection({{}, kPictureSize * scale_});
    if (bounds.Area() == 0) return;
    const Cover* largest = nullptr;
    float largestOverlap = kLeastAreaWorthHiding;
    for (const Cover& cover : covers) {
        if (cover.area.Contains(bounds.min) && cover.area.Contains(bounds.max)) return;
        if (const float overlap = cover.area.Intersection(bounds).Area(); overlap > largestOverlap) {
            largest = &cover;
            largestOverlap = overlap;
        }
    }
    if (!largest) return AppendFan(polygon, bounds, shape.texture, shape.opaque);
    // No piece overlaps that cover any more, so this ends.
    ForEachPieceOutside(polygon, largest->area, [&](const Polygon& piece) { Emit(shape, piece, covers); });
}

}  // namespace vorandel
