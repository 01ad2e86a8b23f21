#include "slot/line_controller.h"

#include "slot/slot_fixture.h"

namespace vorandel {
namespace {

// The lines and the heads that show, as one bit a line.
std::string Shown(const LineController& lines) {
    std::string shown;
    for (int line = 0; line < kSlotLines; ++line) {
        const bool head = lines.lineHeads[line]->node().activeSelf();
        shown += lines.IsShown(line) != head ? '?' : head ? '1' : '0';
    }
    return shown;
}

TEST_F(SlotTest, AChoiceOfLinesShowsThemWithTheirHeadsUnlessAutomaticPlayRuns) {
    LineController& lines = *game().lineController;
    lines.SetLines(2);
    EXPECT_EQ(Shown(lines), "1111111110000000000000000");
    lines.SetLines(4);
    EXPECT_EQ(Shown(lines), std::string(kSlotLines, '1'));
    lines.SetLines(0);
    EXPECT_EQ(Shown(lines), "1" + std::string(kSlotLines - 1, '0'));

    game().jogaAuto = true;
    lines.SetLines(3);
    EXPECT_EQ(game().lineBet, 15);
    EXPECT_EQ(Shown(lines), "1" + std::string(kSlotLines - 1, '0'));
}

}  // namespace
}  // namespace vorandel
