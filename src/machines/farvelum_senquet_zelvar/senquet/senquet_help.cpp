/*
 * Writes Senquet's help pages: WriteHelp wraps small drawing functions in page builders and hands
 * them to the book in four tabs. The pictures aren't drawn there, but when a page asks for them.
 * Sample builds a real card face through AddCardFace and leaves a SampleTriangle on it, which
 * marks the cells in OnStart. Pay figures come from TriangleRules, so they follow the rules, while
 * the numbers inside the Portuguese sentences are plain text.
 */
#include <string>
#include <vector>

#include "bingo/help_panel.h"
#include "bingo/pedra_color.h"
#include "bingo/rules/triangle_rules.h"
#include "engine/draw/text.h"
#include "engine/ui/layout.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/prefs.h"
#include "machines/common/help_pages.h"
#include "machines/farvelum_senquet_zelvar/senquet/cartela_senquet.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet_art.h"

namespace vorandel::senquet {
namespace {

using enum TrianglePattern;

constexpr int kSampleBet = 25;
constexpr Vec2 kPrizePitch{30, 25};

// The enum's value is the index into kRules, so the table has to keep the enum's order.
const TriangleRules::Rule& RuleOf(TrianglePattern id) { return TriangleRules::kRules[static_cast<std::size_t>(id)]; }
// Turns a multiple of the bet into coins: a rule that pays 4 reads as 4 * 25 = 100.
std::string Coins(int bets) { return FormatterUtils::ToStringNumber(bets * kSampleBet); }

// Colours a card of a picture once its cells exist, which is when its page is first shown.
class SampleTriangle final : public Component {
public:
    SampleTriangle(CartelaSenquet& card, CellSet marked, CellSet won, int nearMissCell, int nearMiss, std::string prize)
        : card_(card), marked_(marked), won_(won), cell_(nearMissCell), nearMiss_(nearMiss), prize_(std::move(prize)) {}

private:
    void OnStart() override {
        // Numbers go in first, cell by cell, so pedras and kSampleNumbers must each hold at least
        // kCells entries.
        for (int cell = 0; cell < TriangleRules::kCells; ++cell) card_.pedras[cell]->setNum(kSampleNumbers[cell]);
        card_.setAposta(kSampleBet);
        for (const int cell : marked_) card_.pedras[cell]->marca();
        // Won cells come after the marked ones, so a cell in both sets ends as won.
        for (const int cell : won_) card_.pedras[cell]->setFeito();
        // A negative cell means that the picture has no near miss, and nearMiss_ is then ignored.
        // Otherwise nearMiss_ is a multiple of the bet, shown in coins.
        if (cell_ >= 0) card_.pedras[cell_]->setMelado(FormatterUtils::ToStringNumber(nearMiss_ * kSampleBet));
        card_.txtPremio->text = prize_;
    }

    CartelaSenquet& card_;
    CellSet marked_;
    CellSet won_;
    int cell_;
    int nearMiss_;
    std::string prize_;
};

void Sample(Node& picture, Vec2 at, CellSet marked, CellSet won, int nearMissCell, int nearMiss, std::string prize) {
    CartelaSenquet& card = AddCardFace(picture, at);
    card.node().Add<SampleTriangle>(card, marked, won, nearMissCell, nearMiss, std::move(prize));
}

// The four prizes, each with its triangle and what it pays; the border's sign tells it adds the two sides.
void DrawPrizes(Node& page) {
    const std::array<std::pair<TrianglePattern, const char*>, 4> rows = {
        {{LadoA, "1 LADO"}, {DoisLados, "2 LADOS"}, {TresLados, "3 LADOS"}, {Bingo, "CHEIA"}}};
    for (int row = 0; row < std::ssize(rows); ++row) {
        const auto& [id, name] = rows[static_cast<std::size_t>(row)];
        const TriangleRules::Rule& rule = RuleOf(id);
        // Four columns 270 apart, centred on the page: x is -405, -135, 135 and 405.
        const Vec2 at{-405 + 270 * static_cast<float>(row), 20};
        AddImage(page, "kit/glow", at, {250, 300}, kit::kLightPlum.WithAlpha(0.5f));
        AddTrianglePicture(page, rule.cells, at + Vec2{0, 40}, kPrizePitch, kGoldLeaf, Rgb(0x5a3a1a));
        kit::Label(page, name, kit::Heading(30), at + Vec2{0, -62}, {240, 36});
        AddText(page, "x" + std::to_string(rule.pays), kit::Counter(44), at + Vec2{0, -108}, {240, 48});
    }
    kit::Label(page, "Os 3 lados pagam também os 2 lados. A cartela cheia toma o lugar de todos.",
               kit::Wrapped(kit::Body(24)), {0, -164}, {1000, 40});
}

}  // namespace

void WriteHelp(HelpBook& book) {
    const CellSet sideA = piramide::kLadoA;
    const CellSet sideC = piramide::kLadoC;
    // Captured by value, because the picture is drawn after WriteHelp has returned.
    const auto drawGame = [sideA](Node& picture) {
        Sample(picture, {0, -20}, sideA | CellSet{4, 7}, sideA, -1, 0, Coins(RuleOf(LadoA).pays));
        // The balls are taken from the same side that the card shows as won, so the picture agrees
        // with itself.
        AddHelpBalls(picture, SampleNumbers(sideA), 150, 52);
    };
    // The base lacks one number beside a side made: it would make two sides.
    const auto drawNearMiss = [sideA, sideC](Node& picture) {
        const CellSet base = sideC - CellSet{12};
        // The sum under cell 12 is the two-side prize, since that ball would complete side C
        // beside side A; the card's own prize still reads one side.
        Sample(picture, {}, sideA | base, sideA, 12, RuleOf(DoisLados).pays, Coins(RuleOf(LadoA).pays));
    };
    const auto drawExtraBalls = [](Node& picture) {
        AddHelpBalls(picture, {12, 47, 63, 88}, 40, 74);
        kit::Label(picture, "GRATIS", kit::Counter(54), {0, -80}, {320, 64});
    };
    const auto drawJackpot = [](Node& picture) {
        // Read when the picture is drawn, so the page shows the jackpot of that moment; the card's
        // prize and the large figure share this one string.
        const std::string jackpot = FormatterUtils::ToStringNumber(Prefs::GetJackpot());
        Sample(picture, {0, -40}, piramide::kFull, piramide::kFull, -1, 0, jackpot);
        kit::Label(picture, "ACUMULADO", kit::Strong(26), {0, 138}, {300, 32});
        AddText(picture, jackpot, kit::Counter(44), {0, 104}, {300, 46});
    };

    // The ball counts and the lowest bet in these sentences are literals: a change to the rules
    // has to be carried here by hand.
    const Builder game = TopicPage("O sorteio",
                                   {"Cada jogada sorteia 33 bolas, de 1 a 90, e marca as suas cartelas.",
                                    "Complete um lado do triângulo, dois lados, os três ou a cartela inteira.",
                                    "Toque numa cartela para fechá-la ou abri-la. Você só aposta nas abertas."},
                                   drawGame);
    const Builder nearMiss = TopicPage(
        "Falta só um!",
        {"O número que falta para um prêmio pisca em dourado.", "Embaixo dele aparece quanto você ganha se ele sair."},
        drawNearMiss);
    const Builder extras =
        TopicPage("Bolas extras",
                  {"Se depois da 33ª bola faltar um número numa cartela, a máquina vende até 9 bolas.",
                   "Quanto maiores os prêmios ao seu alcance, maior o preço.",
                   "Às vezes uma das 8 primeiras sai de graça: a sua casa brilha."},
                  drawExtraBalls);
    const Builder jackpot =
        TopicPage("O acumulado",
                  {"Abra as 4 cartelas e aposte 25 ou mais em cada uma para tirar o vidro da placa.",
                   "Complete a cartela até a 30ª bola e leve o acumulado.",
                   "Depois dela, a cartela cheia paga o valor da tabela."},
                  drawJackpot);

    book.AddTab({"comoJogar", "Como jogar", {game, nearMiss, ControlsPage(), AutoPlayPage()}});
    book.AddTab({"premios", "Prêmios", {DrawPrizes}});
    book.AddTab({"bolasExtras", "Bolas extras", {extras}});
    book.AddTab({"acumulado", "Acumulado", {jackpot}});
}

}  // namespace vorandel::senquet
