/*
 * Checks the drawn path of each line against the cells it pays on, in both directions, and keeps
 * the heads of different lines at least 28 apart.
 */
#include "slot/reel_geometry.h"

#include <gtest/gtest.h>

namespace vorandel {
namespace {

bool PassesThrough(const std::vector<Vec2>& path, const Rect& area) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Samples about fifty points a segment, so an area much narrower than a fiftieth of a
        // segment could be stepped over.
        for (float t = 0; t <= 1; t += 0.02f) {
            if (area.Contains(Lerp(path[i - 1], path[i], t))) return true;
        }
    }
    return false;
}

TEST(ReelGeometry, ALineCrossesTheMiddleOfJustItsOwnCellsAndNoHeadsOverlap) {
    for (int line = 0; line < kSlotLines; ++line) {
        for (int i = 0; i < kReels * kReelRows; ++i) {
            // Cells are numbered reel by reel: with three rows, 7 is reel 2, row 1.
            const SlotCell cell{i / kReelRows, i % kReelRows};
            const Rect middle = Rect::Around(CentreOfCell(cell), kSlotCellSize * Vec2{0.2f, 0.6f});
            EXPECT_EQ(PassesThrough(PathOfLine(line), middle), std::ranges::count(CellsOfLine(line), cell) > 0)
                << "line " << line << ", cell " << i;
        }
        for (int other = 0; other < line; ++other) {
            EXPECT_GE(Distance(HeadOfLine(line), HeadOfLine(other)), 28) << line << " and " << other;
        }
    }
}

}  // namespace
}  // namespace vorandel
