// Opens a bingo machine in the real application, and plays games on it whose outcome the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/cartela.h"
#include "bingo/shell/button_hud.h"
#include "foundation/localization_manager.h"
#include "foundation/prefs.h"
#include "foundation/strings.h"
#include "lab/driver.h"
#include "lobby/top_bar/top_hud.h"
#include "machines/common/draw_machine.h"
#include "online/services/coins.h"

namespace vorandel {

class BingoFixture : public testing::Test {
protected:
    static constexpr int kStartCoins = 50'000;

    // At a level that allows every bet, and that the next level-up is far from.
    explicit BingoFixture(const std::string& scene = "Lampora") {
        driver.Enter("Menu");
        Coins::Set(kStartCoins);
        Prefs::SetExperience(5000);
        driver.Enter(scene);
    }

    static DrawMachine& Machine() { return static_cast<DrawMachine&>(Bingo::instance()); }
    static Cartela& Card(int index) { return *Machine().GetCartelas().at(index); }
    static ButtonHUD& Bar() { return ButtonHUD::instance(); }
    static int Spent() { return kStartCoins - Prefs::GetCreditos(); }
    // A free ball's shows as a word.
    static int PriceOnShow() {
        const std::string& price = Bar().botoesExtras->price->txtEPrice->text;
        return price == Localized("GRÁTIS") ? 0 : std::stoi(ReplaceAll(price, ".", ""));
    }

    void SetBet(int bet) {
        while (Machine().GetAposta() < bet) driver.Press("btApostaPlus");
    }

    // Gives a cell another number, on show and in the round's rules.
    static void SetNumber(int card, int cell, int number) {
        Card(card).setNum(cell, number);
        Machine().GetRound().SetNumber(card, cell, number);
    }

    // Gives every cell a number that no ball has.
    static void BlankCards() {
        for (int card = 0; card < std::ssize(Machine().GetCartelas()); ++card) {
            for (int cell = 0; cell < Machine().CartelaSize(); ++cell) SetNumber(card, cell, 100 + cell);
        }
    }

    // Marks a cell of a card outside the draw, and shows what that did.
    static void MarkCell(int card, int cell) {
        CardReport report = Card(card).Rules().Check(cell);
        report.counted = true;
        Card(card).check(report);
    }

    // Starts a game in which just these cells of the first card come out, in ascending order and ending with the last
    // ball. It returns at the second ball.
    void StartGame(CellSet cells) {
        BlankCards();
        driver.Press("btJoga");
        RigDraw(cells);
    }

    // The same for a game that has been charged, or that automatic play is about to start on blank cards.
    void RigDraw(CellSet cells, int lastBall = Machine().BallCount()) {
        driver.WaitFor([] { return Machine().GetCurBall() == 1; }, "the draw");
        int ball = lastBall - cells.Size();
        for (const int cell : cells) SetNumber(0, cell, Machine().GetBolas()[ball++]);
    }

    void AwaitPhase(GamePhase phase) {
        driver.WaitFor([phase] { return Machine().Phase() == phase; }, "the phase");
    }

    // Closes the offer, stops what celebrates, and pays or clears: whatever the game needs to be over.
    void EndGame() {
        driver.WaitFor(
            [this] {
                if (Machine().Phase() == GamePhase::Offer && driver.CanPress("cancel")) driver.Press("cancel");
                if (Machine().Phase() == GamePhase::Over && driver.CanPress("btJoga")) driver.Press("btJoga");
                return Machine().Phase() == GamePhase::Clear;
            },
            "the end of the game");
    }

    // Buys a ball, which marks that cell of the first card if one is given; returns the price that was on show.
    int Buy(int cell = -1) {
        driver.UntilPressable("buy");
        const int price = PriceOnShow();
        driver.Press("buy");
        if (cell >= 0) SetNumber(0, cell, Machine().GetBolas().at(Machine().GetCurBall()));
        return price;
    }

    int CountLogLines(std::string_view words) const {
        const auto has = [words](const std::string& line) { return line.find(words) != std::string::npos; };
        return static_cast<int>(std::ranges::count_if(driver.log(), has));
    }

    lab::Driver driver;
};

}  // namespace vorandel
