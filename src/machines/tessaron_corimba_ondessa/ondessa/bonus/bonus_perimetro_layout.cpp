/*
 * Builds the board of the perimeter game: rows of token buttons, a plate for the total after each
 * row but the last, the two markers at the sides and a legend below. Every token button calls the
 * game's handler for its row with its own place in that row. Rows and tokens are added in index
 * order, because the game finds them by those same indices in linhas.
 */
#include <string>

#include "engine/motion/tween.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_perimetro_ondira.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_stage_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

using namespace ondessa_bonus::perimeter;

constexpr float kFirstRowY = 138;
constexpr float kRowsApart = 90;
constexpr float kTokensApart = 90;
constexpr float kTokenSize = 80;
constexpr float kAnchorX = -410;
constexpr float kSubmarineX = 415;
constexpr float kTotalsAfterX = 548;
constexpr Vec2 kSubmarineStart{kSubmarineX, 226};
constexpr float kLegendY = -312;

// What each symbol does, as the legend tells it.
constexpr const char* kSymbolKeys[] = {"Fim do jogo", "Soma a linha", "Dobra o total", "Leva tudo"};
// The position is the symbol's code: Abre uses a token's content as the index of its picture, and
// Reveal as that of its sound. The legend texts must keep the same order, and these names also
// serve as the names of the sound clips.
constexpr const char* kSymbolPictures[] = {"symbol_stop", "symbol_row", "symbol_double", "symbol_all"};

// Row 0 is at 138 and each row lies 90 lower, so row 4 is at -222.
float RowY(int row) { return kFirstRowY - kRowsApart * static_cast<float>(row); }
// Centres the row on zero; eight tokens, for instance, would run from -315 to 315.
float TokenX(int token) { return kTokensApart * (static_cast<float>(token) - (kTokens - 1) / 2.0f); }

TextStyle ValueStyle() {
    TextStyle style = kit::Strong(34, Rgb(0xfff6e8));
    style.font = Font::Counter;
    return style;
}

Ondira& AddToken(Node& row, BonusStageOndessa& stage, BonusPerimetroOndira& game, int rowIndex, int index) {
    const std::string name = "linha" + std::to_string(rowIndex + 1) + "_" + std::to_string(index);
    Button& button = AddButton(row, name, stage.Picture("token_idle"), {TokenX(index), 0}, Uniform(kTokenSize));
    button.disabledTint = kWhite;
    button.hoverScale = 1.08f;
    auto& token = button.node().Add<Ondira>();
    token.btAbre = &button;
    token.fundo = button.image;
    // Active first, idle second: Ondira picks its background by these positions.
    token.fundos = {stage.Picture("token_active"), stage.Picture("token_idle")};
    for (int symbol = 0; symbol < 4; ++symbol) token.simbolos[symbol] = stage.Picture(kSymbolPictures[symbol]);
    token.marca = &AddImage(button.node(), stage.Picture("token_mark")).node();
    // The first symbol is just a start; Esconde hides this image and Abre sets the picture that
    // fits the content.
    token.simbolo = &AddImage(button.node(), token.simbolos[0], {}, Uniform(kTokenSize * 0.78f));
    token.txtValor = &AddText(button.node(), "", ValueStyle(), {0, -1}, {kTokenSize - 10, 40});
    button.onClick.Connect(game, [&game, rowIndex, index] {
        // Inside this lambda kRows is the table of handlers and hides the row count of the same
        // name. It needs an entry for every row on the board: rowIndex 4 calls abreLinha5.
        constexpr void (BonusPerimetroOndira::*kRows[])(int) = {
            &BonusPerimetroOndira::abreLinha1, &BonusPerimetroOndira::abreLinha2, &BonusPerimetroOndira::abreLinha3,
            &BonusPerimetroOndira::abreLinha4, &BonusPerimetroOndira::abreLinha5};
        (game.*kRows[rowIndex])(index);
    });
    return token;
}

void AddLegend(BonusStageOndessa& stage) {
    Node& legend = stage.root().AddChild("legend", {0, kLegendY});
    for (int symbol = 0; symbol < 4; ++symbol) {
        // Four entries centred on zero, at -465, -155, 155 and 465.
        const float x = -465 + 310.0f * static_cast<float>(symbol);
        AddImage(legend, stage.Picture(kSymbolPictures[symbol]), {x - 100, 0}, Uniform(46));
        kit::Label(legend, kSymbolKeys[symbol], kit::Left(kit::Strong(22)), {x + 36, 0}, {230, 30});
    }
}

}  // namespace

Node& AddBonusPerimetro(Node& parent, RecebeBonusOndessa& receiver) {
    BonusStageOndessa stage(parent, "bonusPerimetro", "backdrop_seabed");
    Node& root = stage.root();
    auto& game = root.Add<BonusPerimetroOndira>();
    game.controller = &receiver;
    stage.Title("TESOURO DO FUNDO DO MAR", "Escolha uma ficha em cada linha, de cima para baixo");
    game.sldTimer = &stage.Timer();
    game.txtTotal = &stage.Plate("TOTAL", BonusStageOndessa::kTotalAt, 250, 44);

    Node& board = root.AddChild("board");
    for (int row = 0; row < kRows; ++row) {
        Node& line = board.AddChild("row" + std::to_string(row + 1), {0, RowY(row)});
        for (int token = 0; token < kTokens; ++token)
            game.linhas[row].push_back(&AddToken(line, stage, game, row, token));
        // The total after the last row has no plate of its own, as txtTotal shows it.
        if (row < kRows - 1) {
            Node& after = AddImage(board, stage.Picture("plate_small"), {kTotalsAfterX, RowY(row)}).node();
            game.txtOld[row] = &AddText(after, "", kit::Counter(30), {0, 0}, {112, 34});
        }
    }
    game.ancora = &board.AddChild("ancora", {kAnchorX, RowY(0)});
    AddImage(*game.ancora, stage.Picture("anchor"));
    game.startPos = kSubmarineStart;
    game.submarino = &board.AddChild("submarino", kSubmarineStart);
    // The bobbing is put on the picture, not on the submarino node, whose position the game tweens
    // and resets itself.
    kit::Bob(AddImage(*game.submarino, stage.Picture("submarine")).node(), 4);
    AddLegend(stage);

    game.sndCtl = &stage.Effects();
    game.sndBgm = &stage.Music("music_perimeter");
    for (int symbol = 0; symbol < 4; ++symbol)
        game.sndSimbolos[symbol] = BonusStageOndessa::Clip(kSymbolPictures[symbol]);
    for (int token = 0; token < kTokens; ++token) {
        // Clip names count from 1 and tokens from 0, so token 0 plays pick_1.
        game.sndNums.push_back(BonusStageOndessa::Clip("pick_" + std::to_string(token + 1)));
    }
    return root;
}

}  // namespace vorandel
