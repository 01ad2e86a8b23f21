// The real application with the slot open and 10,000 coins.
#pragma once

#include <gtest/gtest.h>

#include "foundation/prefs.h"
#include "lab/driver.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/coins.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_game.h"
#include "slot/params.h"

namespace vorandel {

// Base of the tests that play through the real controls. The driver is a member, so it exists
// before the constructor enters the slot, and the helpers read the state of the game that is then
// open.
class SlotTest : public testing::Test {
protected:
    static constexpr int kStartingCoins = 10'000;
    // No line wins on these.
    static constexpr std::string_view kLosingGrid = "01234/56789/23401";
    // Three lanterns on the middle line, which pay 10.
    static constexpr std::string_view kSmallWin = "12345/00307/45612";

    SlotTest() {
        driver.Enter("Grimsel");
        // Set after entering, so that coins credited on the way in don't change the starting
        // balance.
        Coins::Set(kStartingCoins);
    }

    static GrimselGame& game() { return *GrimselGame::Game(); }
    static int pendingWin() { return Prefs::GetGanhoCache(); }

    // The bet is only raised, so perLine must not be below the current one, and lines must be a
    // choice that btLines reaches, or the loop doesn't end.
    void Bet(int perLine, int lines) {
        while (game().apostaBet < perLine) driver.Press("btApostaPlus");
        while (game().lineBet != lines) driver.Press("btLines");
    }

    void StartSpin(std::string_view rows) {
        // The grid has to be in place before the press that starts the spin.
        game().ForceNextSpin(ParseSlotGrid(rows).value());
        driver.Press("btJoga");
        ASSERT_TRUE(game().jogando);
    }

    void FinishSpin() {
        driver.WaitFor([] { return !game().jogando; }, "the end of the spin");
    }

    void Spin(std::string_view rows) {
        StartSpin(rows);
        FinishSpin();
    }

    bool ControlsAreFree() const { return driver.CanPress("btApostaPlus") && driver.CanPress("menu"); }

    lab::Driver driver;
};

}  // namespace vorandel
