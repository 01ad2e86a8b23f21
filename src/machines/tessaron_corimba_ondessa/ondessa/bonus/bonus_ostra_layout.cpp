/*
 * Builds the oyster game's node tree, with the oysters in rows of four, and connects each button
 * to the game. The component sits on the root, so showing that node starts a game; its pointers
 * must all be set by then, since OnEnable uses them unchecked.
 */
#include <string>

#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ostra.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_stage_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/time_bar.h"

namespace vorandel {
namespace {

constexpr int kColumns = 4;
constexpr float kColumnsApart = 270;
constexpr float kTopRowY = 58;
constexpr float kRowsApart = 222;
constexpr Vec2 kOysterSize{230, 176};
// Where the pearl sits in the open shell, and its value on it.
constexpr Vec2 kValueAt{0, -8};

TextStyle ValueStyle() {
    TextStyle style = kit::Strong(46, Rgb(0x3a1406));
    style.font = Font::Counter;
    return style;
}

}  // namespace

Node& AddBonusOstra(Node& parent, RecebeBonusOndessa& receiver) {
    BonusStageOndessa stage(parent, "bonusDTriangulo2", "backdrop_reef");
    Node& root = stage.root();
    auto& game = root.Add<BonusOstra>();
    game.controller = &receiver;
    stage.Title("OSTRAS DA SORTE", "Abra as ostras até encontrar uma vazia");
    game.sldTempo = &stage.Timer();
    game.txtTotal = &stage.Plate("TOTAL", BonusStageOndessa::kTotalAt, 250, 44);

    Node& bed = root.AddChild("ostras", {0, -14});
    for (int i = 0; i < ondessa_bonus::oysters::kOysters; ++i) {
        // Columns are centred on the bed and rows run downwards. Oyster 5 is in column 1 of row 1,
        // so x is 270 * (1 - 1.5) = -135 and y is 58 - 222 = -164. The 2.0f matters: whole-number
        // division would shift the grid off centre.
        const Vec2 at{kColumnsApart * (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f),
                      kTopRowY - kRowsApart * static_cast<float>(i / kColumns)};
        Button& button = AddButton(bed, "ostra" + std::to_string(i), stage.Picture("oyster_closed"), at, kOysterSize);
        // Oysters are disabled while closed before the deal and once opened, and must keep their
        // full colour in both states.
        button.disabledTint = kWhite;
        button.hoverScale = 1.05f;
        auto& ostra = button.node().Add<Ostra>();
        ostra.btOstra = &button;
        // The button's own image, so swapping the sprite opens the shell that the player pressed.
        ostra.ostra = button.image;
        ostra.ostras = {stage.Picture("oyster_closed"), stage.Picture("oyster_open")};
        ostra.txtValor = &AddText(button.node(), "", ValueStyle(), kValueAt, {150, 52});
        // The index is captured by value and is also the oyster's slot in game.ostras, which ties
        // a press to the right pearl.
        button.onClick.Connect(game, [&game, i] { game.abreOstra(i); });
        game.ostras[i] = &ostra;
    }

    game.sndCtl = &stage.Effects();
    game.sndBGM = &stage.Music("music_oysters");
    game.sndAbre = {BonusStageOndessa::Clip("oyster_empty"), BonusStageOndessa::Clip("oyster_pearl")};
    return root;
}

}  // namespace vorandel
