/*
 * Walks a peek through its steps: an accepted Advance passes the next step number, counted from 1,
 * to the first callback and returns true, while the second callback can hold it back. Restart
 * makes step 1 the next one again.
 */
#include "machines/common/step_peek.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vorandel {
namespace {

TEST(StepPeekTest, TakesItsStepsInOrderOneAPressAndNoneWhileOneMovesOrAfterTheLast) {
    std::vector<int> shown;
    bool moving = false;
    StepPeek peek(
        3, [&shown](int step) { shown.push_back(step); }, [&moving] { return moving; });
    EXPECT_FALSE(peek.Started());
    EXPECT_TRUE(peek.Advance());
    moving = true;
    // A press refused during a move is not kept for later: the next accepted one shows step 2, as
    // the list below proves.
    EXPECT_FALSE(peek.Advance());
    moving = false;
    EXPECT_TRUE(peek.Advance());
    EXPECT_FALSE(peek.Uncovered());
    EXPECT_TRUE(peek.Advance());
    EXPECT_TRUE(peek.Uncovered());
    EXPECT_FALSE(peek.Advance());
    EXPECT_EQ(shown, (std::vector{1, 2, 3}));

    peek.Restart();
    EXPECT_FALSE(peek.Uncovered());
    EXPECT_TRUE(peek.Advance());
    EXPECT_EQ(shown.back(), 1);
}

TEST(StepPeekTest, NeedsAStepAndAWayToShowIt) {
    EXPECT_THROW(StepPeek(0, [](int) {}), std::invalid_argument);
    // The braces make an empty callback, which is refused on construction, not at the first press.
    EXPECT_THROW(StepPeek(2, {}), std::invalid_argument);
}

}  // namespace
}  // namespace vorandel
