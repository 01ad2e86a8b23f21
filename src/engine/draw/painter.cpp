#include "engine/draw/painter.h"

namespace vorandel {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

void Painter::Begin(const Placement& placement) {
    placement_ = &placement;
    zoom_ = scale_ * std::sqrt(std::max(transform().right.SquaredLength(), transform().up.SquaredLength()));
}

TextureRegion Painter::RegionOf(const Sprite& sprite, Vec2 drawnSize) {
    const Vec2 own = sprite.size();
    return textures_.Picture(sprite, zoom_ * std::max(std::abs(drawnSize.x) / own.x, std::abs(drawnSize.y) / own.y));
}

void Painter::Fill(const TextureRegion& region, const Rect& rect, const Rect& uv, Color top, Color bottom,
                   Blend blend) {
    Fill(region,
         {{{{rect.min.x, rect.max.y}, uv.min, top},
           {rect.max, {uv.max.x, uv.min.y}, top},
           {{rect.max.x, rect.min.y}, uv.max, bottom},
           {rect.min, {uv.min.x, uv.max.y}, bottom}}},
         blend);
}

void Painter::Fill(const TextureRegion& region, const Quad& quad, Blend blend) {
    if (region.texture < 0) return;
    polygon_.assign(quad.begin(), quad.end());
    for (Corner& corner : polygon_) corner.position = transform().Apply(corner.position);
    for (const ClipArea* area = placement_->clip.get(); area; area = area->outer.get()) CutTo(*area);
    if (polygon_.size() < 3) return;

    const int first = static_cast<int>(list_.vertices.size());
    bool opaque = region.opaque;
    for (const Corner& corner : polygon_) {
        const Color color = corner.color * placement_->tint;
        const float alpha = Clamp01(color.a);
        const Vec2 fromTopLeft{corner.position.x - kPictureRect.min.x, kPictureRect.max.y - corner.position.y};
        list_.vertices.push_back({fromTopLeft * scale_, region.uv.min + corner.uv * region.uv.Size(),
                                  ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                                  ToByte(blend == Blend::Additive ? 0 : alpha)});
        opaque &= list_.vertices.back().a == 255;
    }

    auto& batches = list_.batches;
    if (batches.empty() || batches.back().texture != region.texture || batches.back().opaque != opaque) {
        batches.push_back({region.texture, opaque, static_cast<int>(list_.indices.size()), 0});
    }
    for (int i = 2; i < static_cast<int>(polygon_.size()); ++i) {
        list_.indices.insert(list_.indices.end(), {first, first + i - 1, first + i});
        batches.back().indexCount += 3;
    }
}

// Sutherland and Hodgman's clipping: one edge of the area at a time.
void Painter::CutTo(const ClipArea& area) {
    for (std::size_t edge = 0; edge < area.corners.size(); ++edge) {
        const Vec2 start = area.corners[edge];
        const Vec2 inward = (area.corners[(edge + 1) % area.corners.size()] - start).Perpendicular();
        scratch_.clear();
        for (std::size_t i = 0; i < polygon_.size(); ++i) {
            const Corner& from = polygon_[i];
            const Corner& to = polygon_[(i + 1) % polygon_.size()];
            const float fromDepth = Dot(inward, from.position - start), toDepth = Dot(inward, to.position - start);
            if (fromDepth >= 0) scratch_.push_back(from);
            if ((fromDepth >= 0) == (toDepth >= 0)) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            scratch_.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
        polygon_.swap(scratch_);
    }
}

}  // namespace vorandel
