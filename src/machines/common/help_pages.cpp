/*
 * Builds the tabs and pages of a machine's help out of the game's own card faces, balls and
 * pattern table, so names, cells and prizes come from one place. `PrizesTab` and `TopicPage` draw
 * nothing themselves: they return builders that fill a page when they are called with it, and what
 * those capture has to last until then. The samples rest on `kSampleNumbers`, which gives a card
 * its numbers and the balls beside it theirs. Layout is in each parent's own space, with the
 * middle at zero.
 */
#include "machines/common/help_pages.h"

#include <array>

#include "bingo/pedra_color.h"
#include "engine/draw/canvas.h"
#include "foundation/cards/patterns.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "machines/common/color_card.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/path_ball.h"

namespace vorandel {
namespace {

using kit::Tone;

// By PatternId.
constexpr std::array<const char*, kPatternCount> kPatternNames = {
    "Linha de cima", "Linha do meio", "Linha de baixo",  "Letra V",   "V invertido", "Cruz",
    "Triângulo",     "Pirâmide",      "Grade",           "Quadrado",  "Letra M",     "Letra W",
    "Linha dupla",   "Mira",          "Duplo triângulo", "Perímetro", "Bingo"};

// Nine prizes in three columns make three rows. The row's picture is 8 smaller than the pitch each
// way, 346 by 112, which leaves the gaps.
constexpr std::size_t kPrizeColumns = 3;
constexpr std::size_t kPrizesToAPage = 9;
constexpr Vec2 kPrizePitch{354, 120};

std::string Times(int bets) { return "×" + FormatterUtils::ToStringNumber(bets); }

void AddPrize(Node& page, const HelpPrize& prize, Color lit, Vec2 at) {
    Node& row = AddImage(page, prize.top ? "kit/row_gold" : "kit/row", at, kPrizePitch - Uniform(8)).node();
    AddHelpPattern(row, prize.cells, lit, {-80, 0}, prize.rows);
    kit::Label(row, prize.name, kit::Strong(22), {88, 28}, {152, 30});
    AddText(row, Times(prize.pays), kit::Counter(54), {88, -16}, {152, 58});
}

void AddPrizes(Node& page, const std::vector<HelpPrize>& prizes, Color lit, std::size_t first) {
    for (std::size_t place = 0; place < kPrizesToAPage && first + place < prizes.size(); ++place) {
        // Place 0 gives (-1, 1), the top left at (-354, 120); place 5 gives (1, 0), the right end
        // of the middle row. The division is between whole numbers and has to happen before the
        // cast.
        const Vec2 cell{static_cast<float>(place % kPrizeColumns) - 1, 1 - static_cast<float>(place / kPrizeColumns)};
        AddPrize(page, prizes[first + place], lit, kPrizePitch * cell);
    }
}

// The V and the top line make a triangle, which voids the V.
void AddVoidingExample(Node& picture, const CardTable& table, Color lit) {
    // The sign flips after the first turn, which puts the V at -118 and the triangle at 118.
    float x = -118;
    for (const PatternId id : {PatternId::V, PatternId::Triangulo}) {
        AddHelpPattern(picture, table[id].cells, lit, {x, 36});
        AddText(picture, Times(table[id].pays), kit::Counter(60), {x, -56});
        x = -x;
    }
    AddImage(picture, "kit/icon_right", {0, 36}, {}, kit::kGold);
    // The red stroke lies over the V's value, at the same place as its text.
    AddImage(picture, Sprite::Solid(), {-118, -56}, {84, 6}, kit::kRed).node().rotation = 24;
}

// A button that is only a picture.
void AddSample(Node& parent, std::string key, const kit::ButtonOptions& options) {
    kit::Button(parent, "sample", std::move(key), options).node().Add<CanvasGroup>().blocksRaycasts = false;
}

constexpr int kSampleBet = 25;  // enough for the jackpot

// Colours its cells once they exist, which is when its page is first shown.
class SampleCard final : public Component {
public:
    // Keeps a reference to the card, which holds because `ShowSample` adds this component to the
    // card's own node.
    SampleCard(ColorCard& card, Action mark) : card_(card), mark_(std::move(mark)) {}

private:
    void OnStart() override {
        for (int cell = 0; cell < std::ssize(kSampleNumbers); ++cell) card_.setNum(cell, kSampleNumbers[cell]);
        card_.setAposta(kSampleBet);
        mark_();
    }

    ColorCard& card_;
    Action mark_;
};

}  // namespace

// The names are found by position, so their order has to follow `PatternId`. An id added without a
// name would return null.
const char* PatternName(PatternId id) { return kPatternNames[static_cast<std::size_t>(id)]; }

// Shows the card as a win or as a near miss, depending on whether `marked` covers the pattern. The
// action runs later, from `SampleCard`, and keeps a reference to the rule, so the card's table has
// to stay where it is.
ColorCard& ShowSample(ColorCard& card, CellSet marked, PatternId pattern, std::string win) {
    card.node().Add<SampleCard>(card, [&card, marked, &rule = card.Table()[pattern], win = std::move(win)] {
        const CellSet missing = rule.cells - marked;
        // A pattern that pays 10 shows 250 at the sample bet of 25.
        const std::string value = FormatterUtils::ToStringNumber(rule.pays * kSampleBet);
        for (const int cell : marked) card.pedras[cell]->marca();
        // Just the first missing cell gets the value, so a sample should lack no more than one.
        if (!missing.Empty()) return card.pedras[missing.First()]->setMelado(value);
        for (const int cell : rule.cells) card.pedras[cell]->setFeito();
        // `win` replaces the worked-out value, for a sample whose prize isn't this pattern alone.
        card.txtPremio->text = win.empty() ? value : win;
    });
    return card;
}

void ShowSampleGame(Node& picture, ColorCard& face, float ballsY, float ballDiameter) {
    ShowSample(face, rect3x5::kV | CellSet{2, 9}, PatternId::V);
    AddHelpBalls(picture, SampleNumbers(rect3x5::kV), ballsY, ballDiameter);
}

void ShowSampleNearMiss(ColorCard& face) {
    // Cell 10 is taken out of the square, which sends `ShowSample` into its near-miss branch; cell
    // 14 is a hit beside it.
    ShowSample(face, (rect3x5::kQuadrado - CellSet{10}) | CellSet{14}, PatternId::Quadrado);
}

Node& AddHelpBall(Node& parent, int number, Vec2 position, float diameter) {
    PathBall& ball = AddBall(parent, BallSize::Big, position);
    ball.setNum(number);
    // The scale comes from the picture's width: a ball 60 wide asked for at 45 is drawn at 0.75.
    ball.node().scale = Uniform(diameter / ball.node().size.x);
    ball.node().SetActive(true);
    return ball.node();
}

void AddHelpBalls(Node& parent, const std::vector<int>& numbers, float y, float diameter) {
    // The pitch is the diameter and a gap of 6, so balls of 40 stand 46 apart. Its height is zero
    // because the grid supplies only x; y comes from the caller.
    const CellGrid row{{diameter + 6, 0}, static_cast<int>(numbers.size()), 1};
    for (int ball = 0; ball < row.Count(); ++ball)
        AddHelpBall(parent, numbers[ball], {row.Centre(ball).x, y}, diameter);
}

// The numbers come in the order of the cells, not of a draw. A cell beyond the sample card throws.
std::vector<int> SampleNumbers(CellSet cells) {
    std::vector<int> numbers;
    for (const int cell : cells) numbers.push_back(kSampleNumbers.at(cell));
    return numbers;
}

Node& AddHelpPattern(Node& parent, CellSet cells, Color lit, Vec2 position, int rows) {
    constexpr int kSquareRows = 5;
    Node& plate = AddImage(parent, "kit/plate", position, {164, 92}, Rgb(0x0b0420)).node();
    // A square card's picture is drawn smaller, to stand as high as the others.
    constexpr float kSquareScale = 0.62f;
    Node& picture = AddPatternPicture(plate, cells, {{{31, 27}, 5, rows}, "machines/help_cell", lit, Rgb(0x35286e)});
    // Five rows of 27 are 135 high, more than the plate's 92; at 0.62 they come to about 84, close
    // to the 81 of three rows.
    if (rows == kSquareRows) picture.scale = Uniform(kSquareScale);
    return plate;
}

HelpBook::Tab PrizesTab(std::vector<HelpPrize> prizes, Color lit, Builder sums) {
    HelpBook::Tab tab{"premios", "Prêmios", {}};
    // Seventeen prizes give a page of nine and one of eight, and the page with the sums follows.
    // The builders hold their own copy of the list, as the parameter is gone by the time they run.
    for (std::size_t first = 0; first < prizes.size(); first += kPrizesToAPage) {
        tab.pages.push_back([prizes, lit, first](Node& page) { AddPrizes(page, prizes, lit, first); });
    }
    tab.pages.push_back(std::move(sums));
    return tab;
}

HelpBook::Tab PrizesTab(const CardTable& table, Color lit) {
    std::vector<HelpPrize> prizes;
    for (const PatternRule& rule : table.rules) {
        // The full card is the one that gets the gold row.
        prizes.push_back({PatternName(rule.id), rule.cells, rule.pays, rule.id == PatternId::Full});
    }
    // The list is handed over, but the example captures `table` by reference, so the table must
    // outlive the book.
    return PrizesTab(std::move(prizes), lit,
                     TopicPage("Somando os prêmios",
                               {"Cada figura paga a aposta da cartela vezes o seu valor.",
                                "Os prêmios de todas as cartelas abertas se somam.",
                                "Uma figura maior pode tomar o lugar das menores, que deixam de pagar."},
                               [&table, lit](Node& picture) { AddVoidingExample(picture, table, lit); }));
}

Builder TopicPage(std::string heading, std::vector<std::string> sentences, Builder picture) {
    return [heading = std::move(heading), sentences = std::move(sentences), picture = std::move(picture)](Node& page) {
        constexpr Vec2 kPictureAt{-304, 0};
        constexpr float kTextHeight = 270;
        AddGlow(page, "kit/glow", kPictureAt, {560, 440}, kit::kLightPlum.WithAlpha(0.6f));
        picture(page.AddChild("picture", kPictureAt));

        kit::Label(page, heading, kit::Left(kit::Heading(40)), {232, 140}, {572, 52});
        // The sentences share the text's height evenly. Three of them get 90 each, with their
        // middles at 59, -31 and -121, so a longer list leaves less room for wrapped lines.
        const float height = kTextHeight / static_cast<float>(sentences.size());
        float y = 104 - height / 2;
        for (const std::string& sentence : sentences) {
            AddImage(page, "kit/star", {-46, y}, Uniform(28));
            kit::Label(page, sentence, kit::Left(kit::Wrapped(kit::Body(26))), {250, y}, {536, height - 6});
            y -= height;
        }
    };
}

Builder NearMissPage(Builder picture) {
    return TopicPage("Falta só um!",
                     {"O número que falta para uma figura pisca em amarelo.",
                      "Embaixo dele aparece quanto você ganha se ele sair.", "Ele pisca também na tabela de prêmios."},
                     std::move(picture));
}

Builder ControlsPage() {
    // The first two sentences tell the player what `DrawMachine::onJoga` and `Joga` do with a
    // second press and with a pending win, so they have to change along with those.
    return TopicPage("Os botões",
                     {"JOGAR começa o sorteio. Toque de novo para ver todas as bolas de uma vez.",
                      "O seu prêmio é pago no toque seguinte em JOGAR.",
                      "Entre as jogadas você pode mudar a aposta e trocar os números."},
                     [](Node& picture) {
                         // The two buttons below span -180 to -6 and 6 to 180, which lines their
                         // outer edges up with this one's width of 360.
                         AddSample(picture, "JOGAR", {.at = {0, 58}, .size = {360, 92}, .textSize = 48});
                         AddSample(picture, "NOVOS\nNÚMEROS",
                                   {.at = {-93, -52}, .size = {174, 84}, .tone = Tone::Blue, .textSize = 23});
                         AddSample(picture, "APOSTA\nMÁXIMA",
                                   {.at = {93, -52}, .size = {174, 84}, .tone = Tone::Gold, .textSize = 23});
                     });
}

Builder AutoPlayPage() {
    // The sentences promise when automatic play stops and where turbo is found, so a change to
    // either needs a new text here.
    return TopicPage(
        "Jogo automático",
        {"Escolha quantas jogadas fazer e quantas bolas extras comprar em cada uma.",
         "Ele para quando você quiser, ao subir de nível ou quando as moedas acabam.",
         "O turbo, nas configurações, acelera o sorteio."},
        [](Node& picture) {
            AddImage(picture, "shell/infinity", {-56, 72}, {128, 72});
            AddImage(picture, "kit/icon_turbo", {76, 72}, Uniform(84), kit::kGold);
            AddSample(picture, "AUTO", {.at = {0, -48}, .size = {280, 96}, .tone = Tone::Plum, .textSize = 44});
        });
}

}  // namespace vorandel
