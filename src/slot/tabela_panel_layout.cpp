/*
 * Builds the pay table's three pages in one dialog: what the symbols pay, the course of the lines
 * with examples of the patterns, and the bonus games with the jackpots. Multipliers, cells and
 * line colours come from the game's own tables, but the sentences and the list of bonus games are
 * fixed text. The pages are filled once, and TabelaPanel then switches them on and off.
 */
#include <algorithm>

#include "engine/ui/back_target.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "slot/reel_geometry.h"
#include "slot/slot_look.h"
#include "slot/tabela_panel.h"

namespace vorandel {
namespace {

using enum SlotSymbol;

constexpr Color kUnlit = Rgb(0x4a2f7a);

// The centre of a place in a grid that is filled row by row, given that of its first place.
Vec2 GridPlace(int index, int columns, Vec2 first, Vec2 pitch) {
    // Index 7 in five columns is column 2 of row 1: from {-456, 136} at a pitch of {228, 246} it
    // lies at {0, -110}. The minus sends later rows down, and a negative pitch sends them up.
    return first + pitch * Vec2{static_cast<float>(index % columns), -static_cast<float>(index / columns)};
}

// From the best to the least.
struct PatternName {
    LinePattern pattern;
    const char* key;
    // Needs one character for each reel, or none for a pattern that the examples leave out.
    std::string_view example;  // the reels that show the symbol
};
// This order is also that of the rows on a symbol's card and in the examples. A pattern missing
// here would have its pays left off the cards.
constexpr PatternName kPatternNames[] = {
    {LinePattern::Five, "5 iguais", "#####"},
    {LinePattern::AnyFour, "4 quaisquer", "##.##"},
    {LinePattern::EndFour, "4 na ponta", "####."},
    {LinePattern::EndThreeAndStray, "3 na ponta + 1", "###.#"},
    {LinePattern::AdjacentThree, "3 seguidos", "..###"},
    {LinePattern::EndThree, "3 na ponta", "###.."},
    {LinePattern::MiddleThree, "3 no meio", ".###."},
    {LinePattern::SpreadThree, "3 separados", "#.#.#"},
    {LinePattern::AnyThree, "3 quaisquer", "##.#."},
    {LinePattern::WholeReel, "Coluna", ""},
};

// Fills the row from the right: `right` is the edge of the space still free, and a badge takes 24
// of it. With a trophy and one star, these stand at 88 and 64, and the multiplier ends at 50.
void BuildPayRow(Node& card, float y, const char* pattern, const SlotPay& pay) {
    kit::Label(card, pattern, kit::Left(kit::Body(18, kit::kCream)), {-40, y}, {116, 26});
    float right = 98;
    const auto badge = [&](const Sprite& picture, Color color) {
        AddImage(card, picture, {right - 10, y}, Uniform(22), color);
        right -= 24;
    };
    if (pay.jackpot) badge("kit/icon_trophy", kit::kGold);
    for (int star = 0; star < pay.bonusCount; ++star) badge("kit/icon_star", Rgb(0xff7ad9));
    // A pay can consist of badges alone, and then shows no zero.
    if (pay.multiplier == 0) return;
    AddText(card, FormatterUtils::ToStringNumber(pay.multiplier), kit::Right(kit::Counter(24)), {right - 35, y},
            {70, 28});
}

void BuildSymbolsPage(Node& page) {
    // Has to name each symbol once, since one left out gets no card.
    constexpr SlotSymbol kByWorth[] = {Gnome, Owl, Frog, Strawberry, Cauldron, Lantern, Wheel, Dice, Mushroom, Acorn};
    for (int place = 0; place < kSlotSymbols; ++place) {
        Node& card = AddImage(page, "kit/well", GridPlace(place, 5, {-456, 136}, {228, 246}), {220, 238}).node();
        AddImage(card, SpriteOfSymbol(kByWorth[place]), {0, 68}, {101, 90});
        float y = 6;
        for (const PatternName& name : kPatternNames) {
            for (const SlotPay& pay : SlotPayTable()) {
                if (pay.symbol != kByWorth[place] || pay.pattern != name.pattern) continue;
                BuildPayRow(card, y, name.key, pay);
                // Moves down just for a pay that was found, so there are no gaps. The rows begin
                // at 6, and a fifth at -98 still fits above the card's edge at -119; a sixth
                // wouldn't.
                y -= 26;
            }
        }
    }
    kit::Label(page, "Cada valor multiplica a aposta por linha. Estrelas levam a um bônus, e troféus a um acumulado.",
               kit::Small(), {0, -250}, {1100, 28});
}

void BuildLineDiagram(Node& page, int line) {
    constexpr Vec2 kPitch{18, 18};
    Node& card = AddImage(page, "kit/well", GridPlace(line, 5, {-492, 206}, {152, 96}), {144, 88}).node();
    AddText(card, std::to_string(line + 1), kit::Counter(26), {-51, 0});
    for (int reel = 0; reel < kReels; ++reel) {
        for (int row = 0; row < kReelRows; ++row) {
            // Cells are named by reel and row, while GridPlace counts along the rows: reel 3 of
            // row 1 is place 8.
            const bool lit = std::ranges::count(CellsOfLine(line), SlotCell{reel, row}) > 0;
            AddImage(card, Sprite::Disc(), GridPlace(row * kReels + reel, kReels, {-21, kPitch.y}, kPitch),
                     Uniform(lit ? 17 : 11), lit ? ColorOfLine(line) : kUnlit);
        }
    }
}

void BuildLinesPage(Node& page) {
    for (int line = 0; line < kSlotLines; ++line) BuildLineDiagram(page, line);

    Node& legend = AddImage(page, "kit/well", {382, 14}, {364, 472}).node();
    kit::Label(legend, "Exemplos", kit::Heading(28), {0, 200}, {320, 40});
    float y = 150;
    for (const PatternName& name : kPatternNames) {
        // WholeReel has no example, and the sentence under the page explains it instead.
        if (name.example.empty()) continue;
        kit::Label(legend, name.key, kit::Left(kit::Body(22, kit::kCream)), {-72, y}, {170, 32});
        for (int reel = 0; reel < kReels; ++reel) {
            const bool lit = name.example[reel] == '#';
            AddImage(legend, lit ? Sprite("kit/coin") : Sprite::Disc(), GridPlace(reel, kReels, {36, y}, {28, 0}),
                     Uniform(lit ? 27 : 14), lit ? kWhite : kUnlit);
        }
        y -= 43;
    }
    // These numbers are written out and don't follow the rules' own list of line counts, so a
    // change there needs one here.
    kit::Label(page, "Jogue 1, 5, 9, 15 ou 25 linhas. As linhas 21 a 25 pagam uma coluna de três símbolos iguais.",
               kit::Small(), {0, -250}, {1100, 28});
}

void BuildBonusPage(Node& page) {
    struct Game {
        const char* picture;
        const char* name;
        const char* rule;
    };
    constexpr Game kGames[] = {
        {"slot/symbol_strawberry", "Morangos", "Abra morangos e some prêmios até achar a lagarta."},
        {"slot/symbol_cauldron", "Caldeirões", "Escolha um caldeirão. Com sorte, siga para as abóboras de até x1000."},
        {"slot/symbol_wheel", "Roleta mágica", "A roleta multiplica o prêmio de 2 a 8 vezes."},
        {"slot/symbol_dice", "Dados mágicos", "O dado escolhido multiplica o prêmio por 1, 2 ou 3."},
        {"kit/coins_2", "Dobro ou nada", "Dois morangos dobram o prêmio. Nos outros três, você o perde."},
    };
    int place = 0;
    for (const Game& game : kGames) {
        Node& row = AddImage(page, "kit/well", GridPlace(place++, 1, {-212, 206}, {0, 96}), {704, 88}).node();
        AddImage(row, game.picture, {-296, 0}, {90, 80}).keepAspect = true;
        kit::Label(row, game.name, kit::Left(kit::Heading(26)), {50, 17}, {570, 34});
        kit::Label(row, game.rule, kit::Left(kit::Body(19)), {50, -18}, {570, 28});
    }

    Node& jackpots = AddImage(page, "kit/well", {358, 14}, {412, 472}).node();
    for (const SlotPay& pay : SlotPayTable()) {
        if (!pay.jackpot) continue;
        const int rank = static_cast<int>(*pay.jackpot);
        // The negative pitch stacks the entries upwards: rank 0 at -154, rank 1 at 0 and rank 2 at
        // 154.
        Node& entry = jackpots.AddChild("jackpot", GridPlace(rank, 1, {0, -154}, {0, -154}));
        AddImage(entry, PlaqueOfJackpot(*pay.jackpot), {0, 38});
        kit::Label(entry, NameOfJackpot(*pay.jackpot), kit::Heading(17), {0, 30}, {168, 28});
        // A jackpot's pattern that isn't Five is taken for one of four symbols.
        const int count = pay.pattern == LinePattern::Five ? kReels : kReels - 1;
        for (int i = 0; i < count; ++i) {
            // Centres the row: five symbols run from -144 to 144, four from -108 to 108.
            const Vec2 first{-36.0f * static_cast<float>(count - 1), -32};
            AddImage(entry, SpriteOfSymbol(pay.symbol), GridPlace(i, count, first, {72, 0}), {70, 62});
        }
    }
    kit::Label(page, "Os acumulados só são pagos com 25 linhas e aposta de 2 ou mais por linha.", kit::Small(),
               {0, -250}, {1100, 28});
}

}  // namespace

void BuildTabelaPanel(Node& root) {
    auto& screen = root.Add<TabelaPanel>();
    const kit::Dialog dialog(screen, {1240, 660}, {.title = "Tabela de prêmios"});
    // In the order of the pages. A page added to kPages needs its builder here, or a null pointer
    // would be called.
    constexpr void (*kPageBuilders[TabelaPanel::kPages])(Node&) = {BuildSymbolsPage, BuildLinesPage, BuildBonusPage};
    for (int index = 0; index < TabelaPanel::kPages; ++index) {
        Node& page = dialog.panel().AddChild("page");
        kPageBuilders[index](page);
        // A page carries its own set of dots with its own one in gold, so turning the page needs
        // no update of them.
        for (int dot = 0; dot < TabelaPanel::kPages; ++dot) {
            AddImage(page, Sprite::Disc(), GridPlace(dot, TabelaPanel::kPages, {-26, -283}, {26, 0}), Uniform(14),
                     dot == index ? kit::kGold : kit::kLightPlum);
        }
        screen.panels[index] = &page;
    }
    kit::Label(dialog.panel(), "Toque para continuar", kit::Right(kit::Body(18, kit::kGold)), {390, -283}, {300, 26});
    // Covers the whole picture, so a press anywhere turns the page. TabelaPanel::OnCreate connects
    // to it, so it has to be set by then.
    screen.next = &AddButton(*screen.screen, "next", {}, {}, kPictureSize);
    // Where any other key turns the page, the back key closes the table.
    screen.screen->Get<BackTarget>()->onBack.Connect(screen, [&screen] { screen.Sai(); });
}

}  // namespace vorandel
