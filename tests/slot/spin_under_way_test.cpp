/*
 * Tests how a spin that was stored but not finished is settled without the slot on screen. The
 * fixture sets known coins and pools, and a test then stores a SpinUnderWay or a raw record and
 * calls SettleSpinLeftUnderWay. That call must pay what is still due and delete the record, while
 * a damaged record is deleted without paying and is logged.
 */
#include "slot/spin_under_way.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/prefs.h"
#include "lab/driver.h"

namespace vorandel {
namespace {

// Five gnomes on every line: each crossing line pays 10,000 a coin of bet and then the top jackpot, each reel 300.
constexpr std::string_view kGnomes = "66666/66666/66666";
constexpr int kBalance = 1'000;
// Higher than the pool's initial 700, so that paying the filled pool can be told from paying a
// restarted one.
constexpr int kTopPool = 5'000;

// What settling a stored spin does to the coins, with no slot on screen.
class SettlingASpin : public testing::Test {
protected:
    SettlingASpin() {
        Prefs::SetCreditos(kBalance);
        Prefs::SetGanhoCache(0);
        Prefs::SetAcumuladoMin(InitialPool(SlotJackpot::Min));
        Prefs::SetAcumuladoMed(InitialPool(SlotJackpot::Med));
        Prefs::SetAcumuladoMax(kTopPool);
    }

    // awarded counts the lines whose pay is already in the pending win, settled those whose
    // jackpot is done with.
    static void Store(int bet, int lines, std::string_view grid, std::size_t awarded, std::size_t settled) {
        SpinUnderWay{bet, lines, ParseSlotGrid(grid).value(), awarded, settled}.Store();
    }

    lab::Driver driver;
};

TEST_F(SettlingASpin, PaysTheWinsAndTheJackpotsStillDueAndEndsTheSpin) {
    struct Case {
        const char* what;
        int bet, lines;
        std::string_view grid;
        std::size_t awarded, settled;
        int pendingBefore;
        int pendingWin, jackpots, medPool;
    };
    // At a bet of 2 the lines pay 2 * (20 * 10,000 + 5 * 300) = 403,000 in total, whatever part
    // was already pending. With 7 jackpots settled, 13 of the 20 are due: the first takes 5,000
    // and twelve take 700, together 13,400.
    const Case cases[] = {
        {"the reels still rolling", 2, 25, kGnomes, 0, 0, 0, 2 * 201'500, kTopPool + 19 * 700, 500},
        {"eight lines shown, the eighth's jackpot to come", 2, 25, kGnomes, 8, 7, 8 * 20'000, 2 * 201'500,
         kTopPool + 12 * 700, 500},
        {"every line shown, the last jackpot to come", 2, 25, kGnomes, 25, 24, 2 * 201'500, 2 * 201'500, 0, 500},
        {"a bet at which the jackpots aren't live", 1, 25, kGnomes, 3, 3, 3 * 10'000, 201'500, 0, 500},
        {"a loss, which feeds the pool whose turn comes first", 2, 25, "01234/56789/23401", 0, 0, 0, 0, 0, 501},
    };
    for (const Case& spin : cases) {
        SCOPED_TRACE(spin.what);
        Prefs::SetCreditos(kBalance);
        // The pools and coins are set again for each case, because settling the one before has
        // changed them.
        Prefs::SetAcumuladoMed(InitialPool(SlotJackpot::Med));
        Prefs::SetAcumuladoMax(kTopPool);
        Prefs::SetGanhoCache(spin.pendingBefore);
        Store(spin.bet, spin.lines, spin.grid, spin.awarded, spin.settled);
        ASSERT_TRUE(SpinUnderWay::Load());

        SettleSpinLeftUnderWay();
        EXPECT_EQ(Prefs::GetGanhoCache(), spin.pendingWin);
        // Only jackpots move the balance here: the stake isn't taken again, and the lines' pay
        // goes to the pending win.
        EXPECT_EQ(Prefs::GetCreditos(), kBalance + spin.jackpots);
        EXPECT_EQ(Prefs::GetAcumuladoMed(), spin.medPool);
        EXPECT_EQ(Prefs::GetSpinUnderWay(), "");
        // Once.
        SettleSpinLeftUnderWay();
        EXPECT_EQ(Prefs::GetGanhoCache(), spin.pendingWin);
        EXPECT_EQ(Prefs::GetCreditos(), kBalance + spin.jackpots);
    }
}

TEST_F(SettlingASpin, RefusesADamagedRecordAndDeletesIt) {
    // Each record breaks another rule. The third has the right length but its slashes are
    // misplaced. The counts may not exceed the lines or be negative, and settled may equal awarded
    // or trail it by one, so 2 with 0 and 0 with 1 are both refused.
    const char* const records[] = {
        "{\"betPerLine\":2,\"lines\":25,\"grid\":\"66666/66666",
        "[2,25]",
        R"({"betPerLine":2,"lines":25,"grid":"6666/66666/666666","awarded":0,"jackpotsSettled":0})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/6666A","awarded":0,"jackpotsSettled":0})",
        R"({"betPerLine":-2,"lines":25,"grid":"66666/66666/66666","awarded":0,"jackpotsSettled":0})",
        R"({"lines":25,"grid":"66666/66666/66666","awarded":0,"jackpotsSettled":0})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666"})",
        R"({"betPerLine":2,"lines":7,"grid":"66666/66666/66666","awarded":0,"jackpotsSettled":0})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666","awarded":26,"jackpotsSettled":25})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666","awarded":2,"jackpotsSettled":0})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666","awarded":0,"jackpotsSettled":1})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666","awarded":-1,"jackpotsSettled":-1})",
        R"({"betPerLine":2,"lines":25,"grid":"66666/66666/66666","awarded":"all","jackpotsSettled":0})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        Prefs::SetSpinUnderWay(record);
        SettleSpinLeftUnderWay();
        // Many of these grids would win, so unchanged coins and pools show that nothing was paid
        // from a partly readable record.
        EXPECT_EQ(Prefs::GetGanhoCache(), 0);
        EXPECT_EQ(Prefs::GetCreditos(), kBalance);
        EXPECT_EQ(Prefs::GetAcumuladoMax(), kTopPool);
        EXPECT_EQ(Prefs::GetAcumuladoMed(), InitialPool(SlotJackpot::Med));
        EXPECT_EQ(Prefs::GetSpinUnderWay(), "");
        // The log must quote the refused record whole, together with the name of its type.
        EXPECT_TRUE(std::ranges::any_of(driver.log(), [record](const std::string& line) {
            return line.find("SpinUnderWay") != std::string::npos && line.find(record) != std::string::npos;
        }));
    }
}

}  // namespace
}  // namespace vorandel
