/*
 * Builds the engine and a card from each machine's row and holds the row's numbers against theirs,
 * then deals and starts a raffle to see that it yields enough balls.
 */
#include "bingo/rules/machines.h"

#include <gtest/gtest.h>

#include "bingo/outcome/data_bridge.h"
#include "engine/core/random.h"
#include "foundation/machine_list.h"
#include "support/bare_services.h"

namespace vorandel {
namespace {

class MachinesTest : public testing::Test, public BareServices {};

// What the round, the scenes and the lab take from a row has to fit together.
TEST_F(MachinesTest, EachBingoMachineHasARowWhoseFactsAgree) {
    // Stops the test on a mismatch, since the loop reads both lists with one index and also
    // expects the same order.
    ASSERT_EQ(MachineRows().size(), kBingos.size());
    for (std::size_t index = 0; index < kBingos.size(); ++index) {
        const MachineRow& row = MachineRows()[index];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.name, kBingos[index]);
        // Compares addresses: the lookup has to return the row in the table, not a copy.
        EXPECT_EQ(&FindMachineRow(row.name), &row);

        Random random(1);
        const auto engine = row.makeEngine({random, std::make_shared<MemoryDataBridge>()});
        EXPECT_EQ(engine->StartNumbersAmount(), row.balls);
        EXPECT_EQ(row.makeCard()->CellCount(), CellCount(row.cardType));
        EXPECT_EQ(row.deal.cardSize, CellCount(row.cardType));
        EXPECT_GE(row.deal.cards, 4) << "the jackpot needs four cards";
        EXPECT_GE(row.offerBall, 1);
        EXPECT_LE(row.offerBall, row.balls);
        EXPECT_LE(row.jackpotBalls, row.balls);
        EXPECT_GE(row.maxBolas, row.balls + row.extras);
        // The cards are set before the raffle starts, which then has to cover the draw and the
        // most extras.
        engine->SetCards(DealCards(row.deal, random));
        EXPECT_GE(std::ssize(engine->StartRaffle(1, row.deal.cards)), row.balls + row.MostExtras());
    }
    EXPECT_THROW(FindMachineRow("Grimsel"), std::invalid_argument);
}

}  // namespace
}  // namespace vorandel
