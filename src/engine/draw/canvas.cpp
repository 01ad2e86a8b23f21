/*
 * Canvas, CanvasGroup and Mask each edit the Placement handed to them. A canvas overwrites the
 * ordering fields, while hiding, tint and clipping build on what the placement already holds. A
 * veil works out a shade from its colour alone.
 */
#include "engine/draw/canvas.h"

#include "engine/draw/placement.h"

namespace vorandel {
namespace {

// The brightness, as a share of white, of the tones that a veil's colour is matched on: those of cards and panels.
constexpr float kMiddleTone = 0.75f;

struct CanvasCounter {
    std::int64_t shown = 0;
};

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
    const Vec2 half = rect.Size() / 2;
    radius = std::clamp(radius, 0.0f, std::max(0.0f, std::min(half.x, half.y)));
    // A radius of 20 gives 5 segments, so up to 6 points a corner; a radius of 0 gives one, the
    // rectangle's own corner.
    const int segments = radius > 0 ? std::clamp(static_cast<int>(radius / 4), 3, 12) : 0;
    constexpr Vec2 kQuadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

    std::vector<Vec2> outline;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const Vec2 centre = rect.Centre() + (half - Uniform(radius)) * kQuadrants[quadrant];
        for (int i = 0; i <= segments; ++i) {
            const Vec2 corner = centre + Direction(90.0f * quadrant + 90.0f * i / std::max(segments, 1)) * radius;
            // Where two arcs meet, rounding would leave a tiny edge that points anywhere.
            const bool repeats = radius > 0 && !outline.empty() &&
                                 std::min(Distance(corner, outline.back()), Distance(corner, outline.front())) < 0.1f;
            if (!repeats) outline.push_back(corner);
        }
    }
    return outline;
}

}  // namespace

// A canvas enabled later gets a higher number.
void Canvas::OnEnable() { shownAt_ = ++AppState<CanvasCounter>().shown; }

void Canvas::Arrange(Placement& placement) {
    placement.hidden |= !enabled();
    placement.canvasOrder = order;
    placement.canvasShownAt = shownAt_;
    placement.sortingOrder = 0;
    placement.blocksBeneath = blocksInput;
}

void CanvasGroup::Arrange(Placement& placement) {
    if (!enabled()) return;
    placement.tint.a *= Clamp01(alpha);
    placement.takesPointer &= blocksRaycasts;
}

void Mask::Arrange(Placement& placement) {
    if (!enabled()) return;
    const Vec2 size = node().size;
    const float area = placement.transform.Determinant();
    placement.hidden |= size.x <= 0 || size.y <= 0 || area == 0;

    std::vector<Vec2> corners = RoundedOutline(node().LocalRect(), cornerRadius);
    for (Vec2& corner : corners) corner = placement.transform.Apply(corner);
    // A mirroring transform turns the corners' winding round, and this restores it.
    if (area < 0) std::ranges::reverse(corners);
    placement.clip = std::make_shared<const ClipArea>(ClipArea{std::move(corners), placement.clip});
}

Color Veil::ShadeBehind() const {
    const float alpha = Clamp01(color.a);
    // A tone of 0.75 multiplied by this equals the colour blended over it: at alpha 0.5, a channel
    // of 0.375 gives 0.75, and both ways come to 0.5625. Brighter channels stop at 1.
    const auto channel = [alpha](float laidOver) { return 1 - alpha + alpha * std::min(laidOver / kMiddleTone, 1.0f); };
    return {channel(color.r), channel(color.g), channel(color.b), 1};
}

}  // namespace vorandel
