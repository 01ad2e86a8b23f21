// For a slot scene that finds its lines' heads by name and paints its lines by hand. The game's own does neither.
#pragma once

#include "foundation/behaviour_extensions.h"
#include "slot/legacy/draw_liner.h"
#include "slot/line_controller.h"
#include "slot/reel_geometry.h"

namespace vorandel::LineTools {

// Takes the images named "lineHead0" to "lineHead24" as the heads, whether they show or not.
inline void SetupLines(LineController& lines, const Node& scene) {
    for (int line = 0; line < kSlotLines; ++line) {
        lines.lineHeads[line] =
            GetComponentInChildrenByName<Image>(scene, "lineHead" + std::to_string(line), /*includeInactive=*/true);
    }
}

// Joins the points, in the colour of the head.
inline void DrawLine(Painter& painter, const Image& lineHead, std::span<const Vec2> pos) {
    for (std::size_t i = 1; i < pos.size(); ++i) {
        DrawLiner::DrawLine(painter, pos[i - 1], pos[i], lineHead.color, kPayLineWidth);
    }
}

// Each from 0 to 255.
constexpr Color getColor(int red, int green, int blue) { return {red / 255.0f, green / 255.0f, blue / 255.0f}; }

}  // namespace vorandel::LineTools
