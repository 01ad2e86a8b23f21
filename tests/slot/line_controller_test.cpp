/*
 * Checks which lines and heads the running game shows for a choice of lines, and where the starts,
 * ends and cell points of those lines lie. Shown folds the visibility of lines and heads into one
 * string, so a whole choice is compared at once. The position test rebuilds the expected points
 * from CentreOfCell and the reels' world position and compares them with what LineController
 * returns.
 */
#include "slot/line_controller.h"

#include <stdexcept>

#include "slot/reel_geometry.h"
#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

// The lines and the heads that show, as one bit a line.
std::string Shown(const LineController& lines) {
    std::string shown;
    for (int line = 0; line < kSlotLines; ++line) {
        const bool head = lines.lineHeads[line]->node().activeSelf();
        // A question mark marks a line whose visibility differs from its head's, so such a
        // mismatch fails whichever lines were expected.
        shown += lines.IsShown(line) != head ? '?' : head ? '1' : '0';
    }
    return shown;
}

TEST_F(SlotTest, AChoiceOfLinesShowsThemWithTheirHeadsUnlessAutomaticPlayRuns) {
    LineController& lines = *game().lineController;
    // The argument picks a choice and is no count: 0 gives 1 line, 2 gives 9, 3 gives 15 and 4
    // gives 25.
    lines.SetLines(2);
    EXPECT_EQ(Shown(lines), "1111111110000000000000000");
    lines.SetLines(4);
    EXPECT_EQ(Shown(lines), std::string(kSlotLines, '1'));
    lines.SetLines(0);
    EXPECT_EQ(Shown(lines), "1" + std::string(kSlotLines - 1, '0'));

    game().jogaAuto = true;
    lines.SetLines(3);
    // The bet takes the 15 lines, while the picture stays at the single line left by the call with
    // 0.
    EXPECT_EQ(game().lineBet, 15);
    EXPECT_EQ(Shown(lines), "1" + std::string(kSlotLines - 1, '0'));
}

TEST_F(SlotTest, TheLinesPointsLieOnTheirCellsAndBesideTheirHeads) {
    const LineController& lines = *game().lineController;
    const Vec2 reels = lines.slotRect->WorldPosition();
    const auto cell = [&](int reel, int row) { return reels + CentreOfCell({reel, row}); };
    const auto expectNear = [](Vec2 actual, Vec2 expected, float tolerance, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
        EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    };

    // Rows from the bottom; offsets in quarters of a cell, right and up.
    const Vec2 quarter = kSlotCellSize / 4;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int i = 0; i < kReelRows; ++i) {
            const std::string what = "reel " + std::to_string(reel) + ", row " + std::to_string(i) + " from the bottom";
            // CentreOfCell counts rows from the top, hence the flip: with three rows, i = 0 is row
            // 2.
            expectNear(lines.GetSlotPos(i, reel), cell(reel, kReelRows - 1 - i), 1e-3f, what);
            expectNear(lines.GetSlotPos(i, reel, -1, 3), cell(reel, kReelRows - 1 - i) + quarter * Vec2{-1, 3}, 1e-3f,
                       what);
        }
    }
    for (const auto& [i, reel] : {std::pair{kReelRows, 0}, {-1, 0}, {0, kReels}, {0, -1}}) {
        EXPECT_THROW(static_cast<void>(lines.GetSlotPos(i, reel)), std::out_of_range) << i << ", " << reel;
    }

    const float farEdge = kReelsSize.x / 2;
    for (int line = 0; line < kSlotLines; ++line) {
        const std::string what = "line " + std::to_string(line);
        const Image& head = *lines.lineHeads[line];
        const Vec2 at = head.node().WorldPosition();
        const Vec2 size = head.node().size;
        if (line >= kCrossingLines) {
            expectNear(lines.GetStartPosDown(head), at + Vec2{0, size.y / 2}, size.y * 0.06f, what);
            // Line kCrossingLines + 2 belongs to reel 2, so its start must share that reel's x;
            // the row given here doesn't matter.
            EXPECT_NEAR(lines.GetStartPosDown(head).x, cell(line - kCrossingLines, 0).x, 1e-3f) << what;
            continue;
        }
        const float side = at.x > reels.x ? 1 : -1;
        expectNear(lines.GetStartPos(head), at - Vec2{side * size.x / 2, 0}, size.x * 0.06f, what);

        // Just past the far reel, short of the head's mirror image.
        const Vec2 end = lines.GetEndPos(head);
        EXPECT_EQ(end.y, at.y) << what;
        // Multiplying by -side measures the distance away from the head, so the same two checks
        // serve heads on the left and on the right.
        EXPECT_GT(-side * (end.x - reels.x), farEdge) << what;
        EXPECT_LT(-side * (end.x - reels.x), side * (at.x - reels.x)) << what;
        expectNear(lines.GetEndPosAtSlot(head, 2, 1, -3), Vec2{end.x, cell(0, 0).y} + quarter * Vec2{1, -3}, 1e-3f,
                   what);
    }
}

}  // namespace
}  // namespace vorandel
