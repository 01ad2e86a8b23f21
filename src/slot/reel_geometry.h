// Where the cells, the lines' heads and the drawn lines lie, in pixels from the centre of the reels.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "slot/rules/pay_table.h"

namespace vorandel {

inline constexpr Vec2 kSlotCellSize{156, 136};
inline constexpr Vec2 kReelsSize = kSlotCellSize * Vec2{kReels, kReelRows};
inline constexpr float kPayLineWidth = kPictureSize.y / 120;

constexpr Vec2 CentreOfCell(SlotCell cell) {
    return kSlotCellSize *
           Vec2{static_cast<float>(cell.reel - kReels / 2), static_cast<float>(kReelRows / 2 - cell.row)};
}

// Lines 0 to 9 have their heads left of the reels, 10 to 19 right of them, and the vertical ones below.
Vec2 HeadOfLine(int line);
Color ColorOfLine(int line);

// From the head, through every cell of the line, to the far edge of the reels.
std::vector<Vec2> PathOfLine(int line);

}  // namespace vorandel
