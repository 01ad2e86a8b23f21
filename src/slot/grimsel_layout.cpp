/*
 * Builds the slot scene's tree of nodes and gives the controllers raw pointers to the parts they
 * drive. The game and its controllers are added first, because each helper after them writes
 * through pointers such as game.lineController. A part added later lies over the earlier ones of
 * its parent, so the order of the calls is also the order of the layers: garden, cabinet, signs,
 * reels, pay lines, effects.
 */
#include "bingo/shell/button_hud.h"
#include "engine/draw/line.h"
#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"
#include "slot/acumulado_controller.h"
#include "slot/bonus/bonus_controller.h"
#include "slot/grimsel_anim_checker.h"
#include "slot/grimsel_game.h"
#include "slot/grimsel_sounds.h"
#include "slot/line_controller.h"
#include "slot/prize_checker.h"
#include "slot/reel_geometry.h"
#include "slot/rolos_controller.h"
#include "slot/slot_effects.h"
#include "slot/slot_look.h"

namespace vorandel {
namespace {

// Shared by the cabinet's picture and the node of the reels, so that the cells stay in their frame
// when this is moved.
constexpr Vec2 kReelsCentre{0, 6};

// Gives each clip an AudioSource of its own on the one node, so that starting one sound doesn't
// restart another. A source added to GrimselSounds must be filled in here as well.
void BuildSounds(Node& node) {
    auto& sounds = node.Add<GrimselSounds>();
    const auto source = [&node](AudioClip clip) { return &node.Add<AudioSource>(clip); };
    sounds.coin = source("slot/coin");
    sounds.acumulado = source("slot/acumulado");
    sounds.bonus = source("slot/bonus");
    sounds.premioNormal = source("slot/premio_normal");
    sounds.premioBaixo = source("slot/premio_baixo");
    sounds.premioMedio = source("slot/premio_medio");
    sounds.premioAlto = source("slot/premio_alto");
    sounds.slot = source("slot/spin");
    sounds.line = source("slot/line");
    sounds.win = source("slot/win");
    sounds.error = source("slot/error");
    sounds.reelStop = source("slot/reel_stop");
    sounds.music = source("slot/music");
    sounds.music->loop = true;
    SoundManager::RegisterMusic(*sounds.music);
}

// effects.gnome is the empty holder and not the picture, so moving or scaling it carries the
// figure, the glow and the sparkles along. The orb's place is measured from the figure.
void BuildGnome(Node& root, SlotEffects& effects) {
    effects.gnome = &root.AddChild("grimsel", {-536, -252});
    Node& figure = AddImage(*effects.gnome, "slot/gnome", {0, 165}).node();
    const Vec2 orb{-81, 88};
    kit::Pulse(AddGlow(figure, "kit/glow", orb, Uniform(84), Rgb(0x5cc8ff, 0.8f)).node(), 1.35f);
    kit::Sparkles(figure, orb, Uniform(50), 2);
}

// Returns the text of the number, which the game keeps and updates; the caption is set once and
// for all.
Text* BuildSign(Node& root, Vec2 at, std::string caption) {
    Node& sign = AddImage(root, "slot/sign", at).node();
    kit::Label(sign, std::move(caption), kit::Strong(16, Rgb(0x2e140c)), {1, 9}, {140, 30});
    return &AddText(sign, "0", kit::Counter(36), {0, -33}, {132, 42});
}

// Fills the tables of three controllers, so lineController, grimselAnimChecker and rolosController
// must exist by now. Cells and strips are children of the masked window, which cuts off what
// reaches beyond the reels' area.
void BuildReels(Node& reels, GrimselGame& game) {
    Node& window = reels.AddChild("window", {}, kReelsSize);
    window.Add<Mask>();
    game.lineController->slotRect = &window;
    for (int reel = 0; reel < kReels; ++reel) {
        Node& cells = window.AddChild("cells");
        for (int row = 0; row < kReelRows; ++row) {
            Node& cell = cells.AddChild("cell", CentreOfCell({reel, row}));
            // Added before the symbol, so that the frame lies behind it.
            Image& highlight = AddImage(cell, "slot/win_frame");
            highlight.node().SetActive(false);
            game.grimselAnimChecker->highlights[reel][row] = &highlight;
            game.slots[reel][row] = &AddImage(cell, SpriteOfSymbol(SlotSymbol::Acorn));
        }
        // Each reel has one strip beside its node of cells, and RolosController gets both. The
        // strip starts hidden, which leaves the symbols in view.
        Node& strip = AddImage(window, "slot/roll_strip", CentreOfCell({reel, 1})).node();
        strip.SetActive(false);
        game.rolosController->rolos[reel] = {.strip = &strip, .cells = &cells};
    }
}

void AddStroke(Node& parent, int line, float width, Color color) {
    auto& stroke = parent.Add<Line>();
    stroke.points = PathOfLine(line);
    stroke.width = width;
    stroke.color = color;
}

// Each line gets a stroke, a socket and a head, stored under the same index in strokes and
// lineHeads. LineController switches strokes and heads by that index; the sockets are kept by
// nobody and stay in view when a head goes out.
void BuildLines(Node& reels, LineController& lines) {
    lines.strokesParent = &reels.AddChild("lines");
    // The lit heads lie over all the sockets, not each over its own: the sockets' pictures and numbers are then drawn
    // in two batches, and the heads' in two more, instead of four for each line.
    Node& sockets = reels.AddChild("lineSockets");
    Node& heads = reels.AddChild("lineHeads");
    for (int line = 0; line < kSlotLines; ++line) {
        Node& stroke = lines.strokesParent->AddChild("line");
        // The dark stroke goes first and is 3 wider than the coloured one, which leaves a rim of
        // 1.5 on either side. Both belong to one node, so one switch shows or hides the pair.
        AddStroke(stroke, line, kPayLineWidth + 2, kit::kNight);
        AddStroke(stroke, line, kPayLineWidth - 1, ColorOfLine(line));
        lines.strokes[line] = &stroke;

        const std::string number = std::to_string(line + 1);
        Node& socket = AddImage(sockets, "slot/line_socket", HeadOfLine(line)).node();
        AddText(socket, number, {.font = Font::Heavy, .size = 14, .color = Rgb(0xb98a54)});
        Image& head = AddImage(heads, "slot/line_head", HeadOfLine(line), {}, ColorOfLine(line));
        // Names count from 0 while the printed numbers count from 1, so "lineHead0" bears a 1.
        // LineTools::SetupLines looks heads up by names of this form.
        head.node().name = "lineHead" + std::to_string(line);
        AddText(head.node(), number, {.font = Font::Heavy, .size = 17, .color = kit::kNight});
        lines.lineHeads[line] = &head;
    }
}

void BuildJackpots(Node& root, GrimselGame& game) {
    constexpr std::pair<SlotJackpot, float> kPlaces[] = {
        {SlotJackpot::Min, -274}, {SlotJackpot::Med, 274}, {SlotJackpot::Max, 0}};
    Node& row = root.AddChild("jackpots", {0, 251});
    // Holds the lights of all three plaques, so that SlotEffects can switch them together. It
    // comes before the plaques and so lies behind them.
    Node& glow = row.AddChild("live");
    for (const auto& [jackpot, x] : kPlaces) {
        kit::Pulse(AddGlow(glow, "kit/glow", {x, 0}, {400, 150}, kit::kAmber).node(), 1.12f);
        Node& plaque = AddImage(row, PlaqueOfJackpot(jackpot), {x, 0}).node();
        kit::Label(plaque, NameOfJackpot(jackpot), kit::Strong(14), {0, 17}, {196, 22});
        // Indexed by the jackpot's own value, so the order of kPlaces only affects the drawing.
        game.acumuladoController->textAcumulado[static_cast<int>(jackpot)] =
            &AddText(plaque, "", kit::Counter(30), {0, -9}, {168, 36});
    }
    // The sparkles belong to the glow, which is behind the plaques; the sorting order brings them
    // to the front.
    kit::Sparkles(glow, {}, {800, 56}, 8).node().sortingOrder = 1;
    game.effects->jackpotGlow = &glow;
}

void BuildEffects(Node& reels, SlotEffects& effects) {
    effects.sparks = &AddSparks(reels);
    effects.coins = &kit::CoinBurst(reels, {0, -200}, 20);
    effects.risingAmounts = &reels.AddChild("amounts");

    Node& banner = reels.AddChild("banner");
    kit::Rays(banner, {}, 640);
    AddImage(banner, "kit/card", {0, -34}, {440, 150});
    effects.bannerTitle = &kit::Ribbon(banner, "", {0, 52}, 620);
    effects.bannerAmount = &kit::CoinAmount(banner, {0, -48}, {380, 84});
    kit::PopIn(banner);
    // Hidden only once it is complete; SlotEffects keeps the node, the title and the amount to
    // fill in for a win.
    banner.SetActive(false);
    effects.banner = &banner;
    effects.confetti = &kit::Confetti(reels, 2.5f);
}

}  // namespace

void BuildGrimselScene(Node& root) {
    BuildSounds(root.AddChild("GrimselSounds"));

    Node& machine = root.AddChild("GrimselGame");
    auto& game = machine.Add<GrimselGame>();
    // The controllers keep a reference to the game, so it has to be added before them. They share
    // its node.
    game.lineController = &machine.Add<LineController>(game);
    game.bonusController = &machine.Add<BonusController>(game);
    game.acumuladoController = &machine.Add<AcumuladoController>(game);
    game.grimselAnimChecker = &machine.Add<GrimselAnimChecker>(game);
    game.prizeChecker = &machine.Add<PrizeChecker>(game);
    game.rolosController = &machine.Add<RolosController>(game);
    game.effects = &machine.Add<SlotEffects>();

    AddImage(root, "slot/garden");
    for (const float x : {-545, 545}) AddFireflies(root, {x, 0}, {180, 460}, 2.5f);
    AddImage(root, "slot/cabinet", kReelsCentre);
    kit::Bob(AddImage(root, "logos/grimsel", {-542, 156}, {192, 72}).node(), 4);
    BuildGnome(root, *game.effects);
    game.pagoText = BuildSign(root, {544, -51}, "ÚLTIMO PRÊMIO");
    game.batBetApostaText = BuildSign(root, {544, 82}, "APOSTA POR LINHA");
    BuildJackpots(root, game);

    Node& status = AddImage(root, "slot/status_plate", {0, -240}).node();
    game.automaticoText = &AddText(status, "", kit::Heading(22), {}, {350, 32});

    // Cells, lines and effects are all placed relative to this node. The three calls below go from
    // back to front: lines cross over the symbols, and sparks, coins and banner cover the lines.
    Node& reels = root.AddChild("reels", kReelsCentre);
    BuildReels(reels, game);
    BuildLines(reels, *game.lineController);
    BuildEffects(reels, *game.effects);

    BuildButtonHUD(root, ButtonBar::Slot);
}

}  // namespace vorandel
