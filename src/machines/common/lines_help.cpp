/*
 * Fills the help book with four tabs: how to play, the prizes, the extra balls and the jackpot.
 * The pictures are functions that run when a page is built, so they capture what they need by
 * value and keep no reference to `look`. A sample card comes from the machine's cardFace, and a
 * SampleLines component on it then sets its numbers, bet and colours directly, with no report
 * behind them.
 */
#include "machines/common/lines_help.h"

#include "bingo/help_panel.h"
#include "bingo/pedra_color.h"
#include "engine/draw/text.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/common/lines_card.h"

namespace vorandel {
namespace {

// Coins and the near miss multiply by this bet, which is also the least that the jackpot page asks
// for on each card.
constexpr int kSampleBet = 25;

// Colours a card of a picture once its cells exist, which is when its page is first shown.
class SampleLines final : public Component {
public:
    SampleLines(LinesCard& card, CellSet marked, CellSet won, int nearMiss, std::string prize)
        : card_(card), marked_(marked), won_(won), nearMiss_(nearMiss), prize_(std::move(prize)) {}

private:
    void OnStart() override {
        for (int cell = 0; cell < std::ssize(kSampleNumbers); ++cell) card_.setNum(cell, kSampleNumbers[cell]);
        card_.setAposta(kSampleBet);
        for (const int cell : marked_) card_.pedras[cell]->marca();
        // Won cells come after the marked ones, so that a cell in both sets ends with the won
        // look.
        for (const int cell : won_) card_.pedras[cell]->setFeito();
        if (nearMiss_ > 0) {
            // When `nearMiss` is above 0, `marked` must lack a cell of the bottom line. With cell
            // 8 left out, number 46 shows 400 x 25 = 10000.
            const CellSet missing = CellSet{rect3x5::kLinha3} - marked_;
            card_.pedras[missing.First()]->setMelado(FormatterUtils::ToStringNumber(nearMiss_ * kSampleBet));
        }
        card_.txtPremio->text = prize_;
    }

    LinesCard& card_;
    CellSet marked_;
    CellSet won_;
    int nearMiss_;
    std::string prize_;
};

// Turns a pay in bets into coins: 16 gives 400.
std::string Coins(int bets) { return FormatterUtils::ToStringNumber(bets * kSampleBet); }

}  // namespace

void WriteLinesHelp(HelpBook& book, const LinesHelpLook& look) {
    // The card function is copied, as this lambda and the pictures that copy it may outlive
    // `look`.
    const auto sample = [cardFace = look.cardFace](Node& picture, Vec2 at, CellSet marked, CellSet won, int nearMiss,
                                                   std::string prize) {
        LinesCard& card = cardFace(picture, at);
        card.node().scale = Uniform(1.1f);
        card.node().Add<SampleLines>(card, marked, won, nearMiss, std::move(prize));
    };
    const auto drawGame = [sample](Node& picture) {
        // Cells 4 and 8, numbers 24 and 46, are marked outside the line as hits that win nothing.
        sample(picture, {0, -30}, rect3x5::kLinha1 | CellSet{4, 8}, rect3x5::kLinha1, 0, Coins(16));
        AddHelpBalls(picture, SampleNumbers(rect3x5::kLinha1), 138, 56);
    };
    // The bottom line lacks one number beside a line made: it would make the double.
    const auto drawNearMiss = [sample](Node& picture) {
        const CellSet bottom = rect3x5::kLinha3 - CellSet{8};
        sample(picture, {}, rect3x5::kLinha1 | bottom, rect3x5::kLinha1, 400, Coins(16));
    };
    const auto drawExtraBalls = [](Node& picture) {
        AddHelpBalls(picture, {12, 47, 63, 88}, 40, 74);
        kit::Label(picture, "GRATIS", kit::Counter(54), {0, -80}, {320, 64});
    };
    const auto drawJackpot = [sample](Node& picture) {
        // Read when the picture is drawn, not when the book is written, and only once, so that the
        // card and the label agree.
        const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
        sample(picture, {0, -36}, rect3x5::kFull, rect3x5::kFull, 0, jackpot);
        // Both above the card's frame, within the picture's space.
        kit::Label(picture, "ACUMULADO", kit::Strong(24), {0, 156}, {300, 28});
        AddText(picture, jackpot, kit::Counter(36), {0, 129}, {300, 38});
    };

    const Builder game = TopicPage("O sorteio",
                                   {"Cada jogada sorteia 33 bolas, de 1 a 90, e marca as suas cartelas.",
                                    "Complete uma linha, duas linhas ou a cartela inteira.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   drawGame);
    const Builder sums = TopicPage("Um prêmio por cartela",
                                   {"A linha dupla toma o lugar da linha, e o Bingo o das linhas.",
                                    "Os prêmios de todas as cartelas abertas se somam."},
                                   drawNearMiss);
    // The rule is copied into a string, so the page does not depend on the viewed text staying
    // alive.
    const Builder extras =
        TopicPage("Bolas extras",
                  {std::string(look.extrasRule), "Quanto maiores os prêmios ao seu alcance, maior o preço.",
                   "Às vezes a próxima bola sai de graça."},
                  drawExtraBalls);
    // The bet of 25 and the 30th ball are plain text here, so a change to those rules has to be
    // made in these sentences too.
    const Builder jackpot =
        TopicPage("O acumulado",
                  {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para acender a placa.",
                   "Faça Bingo até a 30ª bola e leve o acumulado.", "Depois dela, o Bingo paga o valor da tabela."},
                  drawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, NearMissPage(drawNearMiss), ControlsPage(), AutoPlayPage()}});
    // Any of the three lines, any two of them, and the full card.
    const auto& rules = LinesRules::kRules;
    // The pattern's value is used as its index in the table, so the enum and kRules must keep one
    // order.
    const auto& line = rules[static_cast<std::size_t>(LinesPattern::Linha1)];
    const auto& dupla = rules[static_cast<std::size_t>(LinesPattern::Dupla)];
    const auto& bingo = rules[static_cast<std::size_t>(LinesPattern::Bingo)];
    // The prizes go from small to big, as PrizesTab expects, and the last is flagged as the top
    // one.
    book.AddTab(PrizesTab({{"Linha", line.cells, line.pays},
                           {"Linha dupla", dupla.cells, dupla.pays},
                           {"Bingo", bingo.cells, bingo.pays, true}},
                          look.accent, sums));
    book.AddTab({"bolasExtras", "Bolas extras", {extras}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel
