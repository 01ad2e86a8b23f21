/*
 * Builds the cards' faces, the three pay rows and a card's fittings on nodes that already exist.
 * DressLinesCard has to run first, since it sets the frame that FitLinesCard brings forward.
 * AddLinesPayRows returns the badges that FitLinesCard then gives to a card. The rows' pictures
 * and the cards' lamps take their places from the same constants, so that a lamp falls on its own
 * cell of the pattern.
 */
#include "machines/common/lines_cabinet.h"

#include "bingo/pedra_color.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "foundation/kit/kit.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/count_badge.h"
#include "machines/common/draw_machine.h"
#include "machines/common/machine_parts.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {
namespace lines_cabinet {
namespace {

constexpr float kPayRowsY = -42;
constexpr float kPayRowPitch = 126;

constexpr Vec2 kBetPlace{-119, 102};
constexpr Vec2 kPrizePlace{86, 102};
constexpr CellGrid kMiniGrid{{13, 11}};
constexpr Vec2 kMiniCentre{0, 9};
constexpr float kMiniBlinkSeconds = 0.3f;

}  // namespace

// Rows 0, 1 and 2 stand at x -126, 0 and 126, all at y -42.
Vec2 PayRowPlace(int row) { return {kPayRowPitch * static_cast<float>(row - 1), kPayRowsY}; }

}  // namespace lines_cabinet

using namespace lines_cabinet;

void DressLinesCard(LinesCard& card, const LinesCabinetLook& look) {
    Node& node = card.node();
    kit::Label(node, "APOSTA", kit::Left(Plain(Font::Heavy, 13, look.label)), kBetPlace + Vec2{-20, 0}, {60, 18});
    card.capcn = &AddText(node, "", kit::Right(Plain(Font::Counter, 28, look.bet)), kBetPlace + Vec2{36, 0}, {50, 30});
    kit::Label(node, "PRÊMIO", kit::Left(Plain(Font::Heavy, 13, look.label)), kPrizePlace + Vec2{-60, 0}, {64, 18});
    card.txtPremio =
        &AddText(node, "0", kit::Right(Plain(Font::Counter, 28, kit::kCream)), kPrizePlace + Vec2{28, 0}, {120, 30});

    const CellLook cell{
        look.art + "/cell", look.art + "/cell_halo", 40, Plain(Font::Heavy, 17, look.cellValue), -17, {0, 6}};
    // The cells join `pedras` in index order, down each column in turn, since LinesCard finds a
    // cell by that index.
    for (int index = 0; index < kCardGrid.Count(); ++index) {
        PedraColor& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(index), cell);
        pedra.fundoColors = look.cells;
        card.pedras.push_back(&pedra);
    }
    card.frame = &AddImage(node, look.art + "/card_neon");
}

LinesBadges AddLinesPayRows(DrawMachine& machine, const LinesCabinetLook& look) {
    // One rule for each pay row, in the order line, double, full card that LinesCard's rows
    // follow.
    const LinesRules::Rule* rules[] = {&LinesRules::kRules[0], &LinesRules::kRules[3], &LinesRules::kRules[4]};
    LinesBadges badges{};
    for (int row = 0; row < LinesCard::kRows; ++row) {
        Node& tile = AddImage(machine.node(), look.art + "/pay_row", PayRowPlace(row)).node();
        auto& badge = *(badges[row] = &tile.Add<CountBadge>());
        badge.raio = &AddGlow(tile, look.art + "/pay_row_lit").node();
        // The glow stays the tile's first child, or it would cover the pattern and the texts.
        badge.raio->SetSiblingIndex(0);
        badge.raio->SetActive(false);
        AddPatternPicture(tile, rules[row]->cells, {kMiniGrid, "machines/mini_cell", look.payLamp, look.payLampBack},
                          kMiniCentre);
        machine.txtVpremios.push_back(&AddText(tile, "", Plain(Font::Counter, 22, kit::kCream), {0, -19}, {110, 24}));
        machine.premios.push_back(rules[row]->pays);
        badge.bolinhaX = &AddImage(tile, look.art + "/badge", {54, 28}).node();
        badge.txtX = &AddText(*badge.bolinhaX, "", Plain(Font::Heavy, 15, look.badgeText), {}, {34, 20});
        badge.bolinhaX->SetActive(false);
    }
    return badges;
}

void FitLinesCard(DrawMachine& machine, LinesCard& card, Node& overlays, const LinesBadges& badges,
                  const LinesCabinetLook& look) {
    card.badges = badges;
    for (int row = 0; row < LinesCard::kRows; ++row) {
        // The lamps of different cards share this spot over the row's picture: row 2 gives {126,
        // -33}. This holds while `overlays` has the same origin as the machine's node.
        Node& lamps = overlays.AddChild("miniPremio", PayRowPlace(row) + kMiniCentre);
        card.miniPremio[row] = &lamps.Add<MiniPattern>(
            PatternLook{kMiniGrid, "machines/mini_cell", look.payBlink, kClear}, kMiniBlinkSeconds);
    }
    Node& sounds = card.node().AddChild("sounds");
    // The order is that of the prize codes 0 to 3 with which LinesCard picks its sounds.
    const char* prizes[] = {"/prize/line", "/prize/double", "/prize/full", "/prize/jackpot"};
    for (std::size_t prize = 0; prize < std::size(prizes); ++prize) {
        card.sndPremios[prize] = &sounds.Add<AudioSource>(look.art + prizes[prize]);
    }
    card.sndCandidato = &sounds.Add<AudioSource>(look.art + "/one_short");

    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 16);
    if (look.coverSounds) {
        // This takes the last cover in the list for the one AddCardSwitch just made, so no other
        // may be added in between.
        AbreFecha& shutter = *machine.covers.back();
        shutter.sndAbre = &shutter.node().Add<AudioSource>(look.art + "/cover_open");
        shutter.sndFecha = &shutter.node().Add<AudioSource>(look.art + "/cover_close");
    }
    AddImage(cover, look.art + "/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(24, look.coverText), {0, -70}, {300, 32});
    // The cover was added after the neon frame and would hide it, and with it the bet's colour.
    card.frame->node().BringToFront();
}

}  // namespace vorandel
