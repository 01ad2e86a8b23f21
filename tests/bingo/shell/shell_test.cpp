/*
 * Drives the screens around the bingo machines as a player would, by pressing, dragging, scrolling
 * and waiting, then reads the resulting texts, pages and open panels. ShellTest covers automatic
 * play, prices, bet sounds, the no-funds screen and help navigation on one machine. HelpTabs
 * repeats a layout check for each machine in its list and three languages. Many steps build on the
 * screen state left by the step before, so the rows of the tables cannot be reordered freely.
 */
#include "bingo/audio_aposta.h"
#include "bingo/help_panel.h"
#include "bingo/legacy/ball_order.h"
#include "bingo/legacy/color_charger.h"
#include "bingo/shell/auto_config_screen.h"
#include "bingo/shell/no_funds_screen.h"
#include "bingo/shell/scroll_snap_tabela.h"
#include "engine/audio/audio_source.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/yes_no_menu.h"
#include "online/shop/buy_coins_panel.h"
#include "support/bingo_fixture.h"

namespace vorandel {
namespace {

class ShellTest : public BingoFixture {
protected:
    void Open(const char* button) {
        driver.Press(button);
        driver.Wait(0.6);
    }

    // Pages count from 0, while the label on screen counts from 1: page 1 shows as "2/4".
    static int HelpPage() { return HelpPanel::instance().node().GetInChildren<ScrollSnapTabela>()->CurrentPage(); }
};

TEST_F(ShellTest, TheExtraBallsOfAutomaticPlayAreCountedUpToTheMachinesMaximum) {
    // Presses the control the given number of times and returns the count shown. With 0 presses
    // the name goes unused and the text is simply read.
    const auto countAfter = [this](const char* control, int presses) {
        while (presses-- > 0) driver.Press(control);
        return AutoConfigScreen::instance().txtQntBolasExtras->text;
    };
    Open("btAuto");
    EXPECT_EQ(countAfter("buttonPlusExtraBalls", 5), "5");
    EXPECT_EQ(countAfter("buttonMinusExtraBalls", 1), "4");
    // 4 + 9 would be 13, but the count stops at the maximum of 11, and reaching it switches
    // toggleAll on.
    EXPECT_EQ(countAfter("buttonPlusExtraBalls", 9), "11");
    EXPECT_TRUE(AutoConfigScreen::instance().toggleAll->isOn());
    // With toggleAll on, one minus does not give 10: it drops the whole count to 0.
    EXPECT_EQ(countAfter("buttonMinusExtraBalls", 1), "0");
    EXPECT_EQ(countAfter("toggleAll", 1), "11");

    // Closing the screen neither starts automatic play nor keeps the 11 chosen, so it opens again
    // at 0.
    driver.Press("buttonClose");
    EXPECT_FALSE(Prefs::GetAuto());
    Open("btAuto");
    EXPECT_EQ(countAfter("", 0), "0");
}

TEST_F(ShellTest, ThePriceLabelSaysFreeForNothing) {
    pnExtraNovo& label = *Bar().botoesExtras->price;
    label.setPrice(0);
    EXPECT_EQ(label.txtEPrice->text, "GRÁTIS");
    label.setPrice(1500);
    EXPECT_EQ(label.txtEPrice->text, "1.500");
}

TEST_F(ShellTest, HighBetsBorrowTheLastNotesAtAHigherPitch) {
    // Up to bet 10 the rows use the source with the bet's own number at normal pitch. Higher bets
    // reuse sources 10 to 12 at 1.5, so bets 15 and 100 share source 12. Both pitches are exact in
    // a float, so plain equality works.
    const struct {
        int bet, source;
        float pitch;
    } kCases[] = {{1, 1, 1}, {10, 10, 1}, {15, 12, 1.5f}, {25, 10, 1.5f}, {50, 11, 1.5f}, {100, 12, 1.5f}};
    for (const auto& [bet, source, pitch] : kCases) {
        driver.Wait(0.5);
        Machine().sndAposta->setAposta(bet);
        EXPECT_TRUE(Machine().sndAposta->sndAposta[source]->IsPlaying()) << bet;
        EXPECT_EQ(Machine().sndAposta->sndAposta[source]->pitch, pitch) << bet;
    }
}

TEST_F(ShellTest, TheNoFundsScreenLeadsToTheShop) {
    Coins::Set(0);
    Open("btJoga");
    EXPECT_FALSE(driver.CanPress("buttonYes"));
    driver.Press("buttonBuyCoins");
    EXPECT_TRUE(BuyCoinsPanel::IsOpen());
    EXPECT_FALSE(NoFundsScreen::IsOpen());
}

// One key press must close just the top screen; if it also reached the screen beneath, the
// question about leaving would be open too.
TEST_F(ShellTest, TheBackKeyDismissesTheNoFundsScreenBeforeItAsksToLeave) {
    Coins::Set(0);
    Open("btJoga");
    driver.Key("back");
    EXPECT_FALSE(NoFundsScreen::IsOpen());
    EXPECT_FALSE(YesNoMenu::IsOpen());
}

TEST_F(ShellTest, HelpPagesTurnByButtonsAndSwipesAndEachTabStartsOnItsFirst) {
    Open("config");
    Open("help");
    EXPECT_FALSE(driver.CanPress("prevButton"));
    Open("nextButton");
    EXPECT_TRUE(driver.Sees("2/4"));

    // The rows run in order from page 1. A quick drag of 150 turns the page, the same distance
    // done slowly springs back, and 80 is too short even when quick. A slow drag turns it too if
    // it is as long as 700. Page 2 is not the last of the four, so staying there is not the end
    // stop at work.
    const struct {
        float by;
        double seconds;
        int page;
    } kDrags[] = {{-150, 0.2, 2}, {-150, 0.6, 2}, {-80, 0.2, 2}, {150, 0.2, 1}, {-700, 0.6, 2}};
    for (const auto& [by, seconds, page] : kDrags) {
        driver.Drag({300, 0}, {300 + by, 0}, seconds);
        driver.Wait(1);
        EXPECT_EQ(HelpPage(), page) << by << " in " << seconds;
    }

    // The drags left the first tab on page 2. Going to another tab and back must bring it to page
    // 0, and the tab being shown cannot be pressed.
    Open("premios");
    EXPECT_TRUE(driver.Sees("Linha de cima"));
    EXPECT_FALSE(driver.CanPress("premios"));
    Open("comoJogar");
    EXPECT_EQ(HelpPage(), 0);
}

TEST_F(ShellTest, TheWheelTurnsTheHelpPagesANotchAPage) {
    Open("config");
    Open("help");
    // Half notches add up: two of -0.5 turn one page. Movement past an end is dropped, not saved:
    // after -5 stops at page 3, a turn of 2 goes straight to 1, and after the extra 1 at page 0, a
    // single -1 reaches page 1.
    const struct {
        float notches;
        int page;
    } kTurns[] = {{-1, 1}, {-0.5f, 1}, {-0.5f, 2}, {-5, 3}, {2, 1}, {1, 0}, {1, 0}, {-1, 1}};
    for (const auto& [notches, page] : kTurns) {
        driver.Wheel({300, 0}, {0, notches});
        driver.Wait(1);
        EXPECT_EQ(HelpPage(), page) << notches;
    }
}

// Every machine's help, in every language.
class HelpTabs : public BingoFixture, public testing::WithParamInterface<const char*> {
protected:
    HelpTabs() : BingoFixture(GetParam()) {}

    // Bounds in world space, so that nodes under different parents can be compared.
    static Rect OnScreen(const Node& node) { return node.WorldTransform().Bounds(node.LocalRect()); }
};

INSTANTIATE_TEST_SUITE_P(Machines, HelpTabs,
                         testing::Values("Lampora", "LamporaMobile", "Tessaron", "Corimba", "Senquet", "Ondessa",
                                         "Zelvar", "Farvelum2", "Farvelum3"));

TEST_P(HelpTabs, TheTabsLieSideBySideWithinTheWellAndTheirLabelsAreWhole) {
    for (const Language language : {Language::Portuguese, Language::English, Language::Spanish}) {
        LocalizationManager::SwitchLanguage(language);
        driver.Press("config");
        driver.Wait(0.6);
        driver.Press("help");
        driver.Wait(0.6);
        HelpPanel& help = HelpPanel::instance();
        const Rect well = OnScreen(help.paginas.front()->Child(0));
        // Moves along the row: each tab must start at or after the right edge of the one before,
        // and the first at or after the well's left edge. The final value is then checked against
        // the well's right edge.
        float rightOfTheLast = well.min.x;
        for (const Button* tab : help.tabs) {
            const Rect box = OnScreen(tab->node());
            Text& label = kit::Caption(*tab);
            SCOPED_TRACE(label.text);
            EXPECT_GE(box.min.x, rightOfTheLast) << "it starts left of the well or over the tab before";
            EXPECT_FALSE(label.Overflows());
            rightOfTheLast = box.max.x;
        }
        EXPECT_LE(rightOfTheLast, well.max.x);
        driver.Press("close");
        driver.Wait(0.6);
    }
}

TEST(BallOrder, SwapsOnlyBallsThatAreThere) {
    // Ball 7 trades places with the ball at index 0, giving 7, 6, 5. Ball 90 is not in the list,
    // so the second call leaves it as it is.
    std::vector bolas = {5, 6, 7};
    SetNextBall(bolas, 0, 7);
    ReplaceBall(bolas, 6, 90);
    EXPECT_EQ(bolas, (std::vector{7, 6, 5}));
}

}  // namespace
}  // namespace vorandel
