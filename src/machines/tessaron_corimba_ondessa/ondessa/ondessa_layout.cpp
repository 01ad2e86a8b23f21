/*
 * Builds the whole Ondessa scene in code: BuildOndessa puts the machine on the backdrop, and the
 * helpers hang art, text, sounds and parts under it and store pointers to them in the machine's
 * public fields. Later siblings draw over earlier ones, so the order in which nodes are added is
 * part of the layout. Places are measured from the parent's centre with y upwards, which is why
 * some constants are subtracted from one another when a part hangs lower in the tree. The card
 * face is built by a function of its own that also works without a machine.
 */
#include <algorithm>
#include <array>

#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "foundation/kit/kit.h"
#include "machines/common/abre_fecha.h"
#include "machines/common/help_pages.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/path_ball.h"
#include "machines/tessaron_corimba_ondessa/ondessa/bonus/bonus_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/cartela_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa_layout.h"
#include "machines/tessaron_corimba_ondessa/ondessa/pecas_ondessa.h"
#include "machines/tessaron_corimba_ondessa/ondessa/sorteador_ondessa.h"

namespace vorandel {
namespace ondessa {
namespace {

using enum PatternId;

// These places match what the cabinet paints.
constexpr std::array kCardPlaces = {Vec2{-428, 154}, Vec2{428, 154}, Vec2{-428, -114}, Vec2{428, -114}};
constexpr Vec2 kDisplayPlace{0, 164};
// Given in the machine's space, like the display's place. AddDisplay subtracts the one from the
// other, which leaves the big ball at {0, 2} within the display.
constexpr Vec2 kBigBallPlace{0, 166};
constexpr Vec2 kTroughPlace{0, -18};
constexpr Vec2 kTrayAway{0, 100};  // behind the oyster
constexpr Vec2 kSlideButtonPlace{0, -86};
constexpr Vec2 kPlaquePlace{0, -162};
constexpr Vec2 kSettingsPlace{212, -162};
constexpr Vec2 kBannerPlace{0, 40};

// The card, from its centre.
constexpr Vec2 kBetWell{-139, 102};
constexpr Vec2 kPrizeWell{0, 102};
constexpr Vec2 kCardSize{410, 266};
// The middle cell of the card: column 2 is at -163 + 2 * 54 = -55 and row 1 at 47 - 66 = -19.
// Moving the stones in AddCardFace means moving this too, or the overlays no longer lie on them.
constexpr Vec2 kFieldCentre{-55, -19};
constexpr Vec2 kFieldSize{276, 202};
constexpr float kRowPitch = 66;  // a line's overlay lies over its own row
constexpr Vec2 kPayColumn{139, 107.25f};
constexpr float kPayPitch = 19.5f;
constexpr Vec2 kMapInRow{-38, 0};
constexpr Vec2 kValueInRow{15, 0};
constexpr Rect kCardBody = Rect::Around({}, {396, 252});

// The tray's cups and the rack's slots, from the trough's centre.
constexpr int kCupColumns = 11;
constexpr float kCupPitch = 37;
// Eleven cups at a pitch of 37 run from -185 to 185, so the row is centred on the tray. A new
// pitch or column count needs a new first place.
constexpr float kFirstCupX = -185;
constexpr float kTrayTop = 56;
constexpr int kSlotColumns = 5;
constexpr float kSlotPitch = 80;
// Five slots run from -178 to 142. Each has its number mark 38 to the right, which takes the row
// to 180 and balances it about the centre.
constexpr float kFirstSlotX = -178;
constexpr float kSlotRowY = 26;
constexpr float kAboveTheRack = 70;

constexpr Color kInk = Rgb(0x0b2a3a);
constexpr Color kPearl = Rgb(0xfdf6e3);
constexpr Color kGold = Rgb(0xffd35c);
constexpr float kSecondsAMap = 1.5f;
constexpr int kBalls90 = 90;
constexpr int kBallClips = 11;

// By PatternId; the double line shows the overlays of its lines.
constexpr std::array<const char*, kPatternCount> kOverlays = {
    "line1",  "line2", "line3", "v", "v_inverted", "cross",           "triangle",  "pyramid", "grid",
    "square", "m",     "w",     "",  "sight",      "double_triangle", "perimeter", ""};
// Both tables are indexed by the value of PatternId, so their order has to follow the enum. An
// empty overlay means that the pattern has no picture of its own to lay over the card, while here
// the double line and the full card do have a map.
constexpr std::array<const char*, kPatternCount> kMaps = {
    "line1",  "line2", "line3", "v",           "v_inverted", "cross",           "triangle",  "pyramid", "grid",
    "square", "m",     "w",     "double_line", "sight",      "double_triangle", "perimeter", "full"};

std::string Art(std::string_view name) { return "ondessa/" + std::string(name); }

// Thirty-three in three rows, filled from the top left.
Vec2 CupPlace(int ball) {
    // Ball 0 goes to {-185, 37}, ball 12 to {-148, 0} and ball 32 to {185, -37}. The sum only fits
    // three rows: a ball 33 would fall below the last one.
    return {kFirstCupX + kCupPitch * static_cast<float>(ball % kCupColumns),
            kCupPitch * static_cast<float>(1 - ball / kCupColumns)};
}

Vec2 OverlayPlace(PatternId id) {
    switch (id) {
        case Linha1: return kFieldCentre + Vec2{0, kRowPitch};
        case Linha3: return kFieldCentre - Vec2{0, kRowPitch};
        default: return kFieldCentre;
    }
}

Vec2 SlotPlace(int slot) {
    // Slot 7 is column 2 of the lower row, at {-18, -26}. There are just two rows, so a slot 10
    // would land on slot 5.
    return {kFirstSlotX + kSlotPitch * static_cast<float>(slot % kSlotColumns),
            slot < kSlotColumns ? kSlotRowY : -kSlotRowY};
}

// Five hues of eighteen numbers each.
PathBall& AddOndessaBall(Node& parent, BallSize size) {
    constexpr int kHues = 5;
    return AddBallByBands(parent, size, {}, "ondessa", kHues, kBalls90);
}

// The card

PedrasOndira& AddStone(Node& parent, Vec2 position) {
    Node& node = parent.AddChild("pedra", position);
    // Smaller than the cell pitch of 54 by 66, which leaves gaps of 4 and 8 between neighbouring
    // stones.
    node.size = {50, 58};
    Image& stone = AddImage(node, Art("stone_marked"));
    auto& pedra = node.Add<PedrasOndira>();
    pedra.pedra = &stone;
    pedra.cores = {Art("stone_marked"), Art("stone_done"), Art("stone_blink")};
    pedra.txtNum = &AddText(node, "", Plain(Font::Counter, 30, kBlack), {0, 0}, {48, 32});
    pedra.txtMelado = &AddText(node, "", Plain(Font::Heavy, 12, kInk), {0, -18}, {48, 14});
    return pedra;
}

// Higher levels sit higher: level 11 is at y 107.25 and level 0 at 107.25 - 11 * 19.5 = -107.25,
// so twelve rows are centred on the card. The 11 is the top level and has to change with the
// number of levels.
Vec2 PayRowPlace(int level) { return kPayColumn - Vec2{0, kPayPitch * static_cast<float>(11 - level)}; }

// Adds one row a level, in rising order, so an index into the card's miniPremio and txtValores is
// the level itself. Patterns of the same level share a row and its value.
void AddPayColumn(Ondessa* machine, CartelaOndira& card, Node& node) {
    const PatternLook lamps{{{5, 5}}, Art("mini_cell"), kWhite, kClear};
    for (int level = 0; level < kOndessaCard.LevelCount(); ++level) {
        Node& row = AddImage(node, Art("pay_row"), PayRowPlace(level)).node();
        Node& lit = AddImage(row, Art("pay_row_lit")).node();
        lit.SetActive(false);
        std::vector<Node*> maps;
        for (const PatternRule& rule : kOndessaCard.rules) {
            if (rule.level == level) {
                maps.push_back(
                    &AddImage(row, Art(std::string("pattern_") + kMaps[static_cast<std::size_t>(rule.id)]), kMapInRow)
                         .node());
            }
        }
        // The patterns that share a row take turns on it.
        if (const auto count = static_cast<float>(maps.size()); count > 1) {
            // With three maps, progress 0.5 gives 1.5 and so map 1. The remainder matters at
            // progress 1, where the product is 3 and would index past the end; it wraps to map 0
            // instead. The list is captured by copy because the tween goes on calling this after
            // the loop's own vector is gone.
            const auto turns = [maps, count](float progress) {
                const auto turn = static_cast<std::size_t>(progress * count) % maps.size();
                for (Node* map : maps) map->SetActive(map == maps[turn]);
            };
            // Leaves only the first map showing at once; until this runs all the maps of the row
            // are active on top of each other.
            turns(0);
            // The time grows with the number of maps so that each keeps its 1.5 seconds: three of
            // them take 4.5 seconds a round.
            tween::Run(row, turns, {.time = kSecondsAMap * count, .loop = tween::Loop::Repeat});
        }
        Text& value = AddText(row, "", kit::Right(Plain(Font::Counter, 14, kPearl)), kValueInRow, {62, 15});
        // Sits at the same place as the maps and is added after them, so its lamps lie over the
        // map on show.
        auto& mini = row.AddChild("miniPremio", kMapInRow).Add<MiniPremioOndira>(lamps, 0.5f);
        mini.feito = &lit;
        card.miniPremio.push_back(&mini);
        card.txtValores.push_back(&value);
        // Without a machine the value is written once, here, and the row stays out of the
        // machine's lists.
        if (!machine) {
            value.text = std::to_string(kOndessaCard.RuleOfLevel(level).pays);
            continue;
        }
        // These two lists run in parallel and take the cards one after another, each with its
        // levels in rising order. An entry added to one needs its partner in the other.
        machine->txtVpremios.push_back(&value);
        machine->premios.push_back(kOndessaCard.RuleOfLevel(level).pays);
    }
}

// The light behind, the ribbon that breathes, the seahorse that sways, and bubbles rising through them; the full card
// and the jackpot also throw pearls and coins.
void AddBanner(CartelaOndira& card, Node& banners) {
    Node& node = banners.AddChild("animados", kBannerPlace);
    auto& animados = *(card.animados = &node.Add<AnimadosOndira>());
    animados.Fundo = &AddGlow(node, Art("banner_back_12"), {}, {600, 360});
    node.AddChild("bubbles", {0, -90})
        .Add<ParticleSystem>(ParticleStyle{.sprites = {Art("bubble")},
                                           .rate = 14,
                                           .area = {520, 20},
                                           .life = {1.4f, 2.4f},
                                           .size = {10, 26},
                                           .speed = {60, 130},
                                           .direction = {80, 100},
                                           .fadeIn = 0.1f,
                                           .playOnEnable = true});
    // The breathing is put on a parent of the banner's image, so the name and the value, which
    // hang from that image, scale with it while the light and the seahorse keep their size.
    Node& pulse = node.AddChild("pulse");
    pulse.Add<ScalaBannerOndira>();
    animados.banner = &AddImage(pulse, Art("banner_12"));
    animados.boneco = &AddImage(node, Art("character_12"), {-280, -40});
    animados.boneco->node().Add<AnimaBonecoOndira>();
    // Both ends are included, and the three lists grow together, so a prize's art is at prize -
    // kFirstPrize in each of them.
    for (int prize = AnimadosOndira::kFirstPrize; prize <= AnimadosOndira::kLastPrize; ++prize) {
        animados.fundos.emplace_back(Art("banner_back_" + std::to_string(prize)));
        animados.banners.emplace_back(Art("banner_" + std::to_string(prize)));
        animados.bonecos.emplace_back(Art("character_" + std::to_string(prize)));
    }
    animados.txtNome = &AddText(animados.banner->node(), "", kit::Strong(24, kInk), {0, 0}, {400, 26});
    animados.txtValor = &AddText(animados.banner->node(), "", kit::Counter(34), {0, -34}, {400, 34});
    animados.chuva = &node.AddChild("chuva").Add<ParticleSystem>(ParticleStyle{.sprites = {Art("pearl"), Art("coin")},
                                                                               .burst = 30,
                                                                               .area = {200, 40},
                                                                               .life = {1.2f, 2},
                                                                               .size = {18, 34},
                                                                               .speed = {220, 420},
                                                                               .direction = {30, 150},
                                                                               .spin = {-180, 180},
                                                                               .gravity = {0, -520}});
    // Hidden once everything is in place. The bubbles are set to play on enabling, so they start
    // when the banner is shown.
    node.SetActive(false);
}

void AddCards(Ondessa& machine) {
    Node& cards = machine.node().AddChild("cards");
    // The banners get a parent of their own, apart from the cards, so that BuildOndessa can raise
    // them all above every card at once. They share one place in the middle of the machine, not
    // one beside each card.
    Node& banners = machine.node().AddChild("banners");
    for (int place = 0; place < std::ssize(kCardPlaces); ++place) {
        CartelaOndira& card = AddCardFace(cards, kCardPlaces[place], &machine);
        AddBanner(card, banners);
        Node& cover = AddCardSwitch(machine, card.node(), kCardBody, 12);
        // AddCardSwitch has just added this card's door to the machine's covers, so the last entry
        // has to be read before the next card is made.
        AbreFecha& door = *machine.covers.back();
        door.sndAbre->clip = Art("cover_open");
        door.sndFecha->clip = Art("cover_close");
        AddImage(cover, Art("cover"));
        kit::Label(cover, "Toque para abrir", kit::Strong(20, kInk), {0, -78}, {220, 26});
    }
}

// The display, the trough and the plaque

SorteadorOndira& AddDisplay(Ondessa& machine, Node& rack) {
    Node& node = machine.node().AddChild("Sorteador", kDisplayPlace);
    auto& display = node.Add<SorteadorOndira>();
    display.OstraAberta = Art("oyster_open");
    display.OstraFechada = Art("oyster_closed");
    display.Ostra = &AddImage(node, display.OstraFechada);
    display.BaseFilar = &AddImage(node, Art("peek_base")).node();
    display.Bolao = &AddOndessaBall(node, BallSize::Big);
    display.Bolao->node().position = kBigBallPlace - kDisplayPlace;
    display.Bolao->node().scale = Uniform(1.2f);
    // The lids are added after the big ball and at its place, so they hide it. The array counts
    // from 0 and the art from 1.
    for (int lid = 0; lid < SorteadorOndira::kLids; ++lid) {
        display.tampasFilar[lid] =
            &AddImage(node, Art("peek_lid_" + std::to_string(lid + 1)), kBigBallPlace - kDisplayPlace).node();
    }
    Image& cover = AddImage(node, Art("display_cover"));
    cover.node().Add<FadeTampaExtraOndira>().tampa = &cover;
    display.tampaExtra = &cover.node();
    display.sndCtl = &node.Add<AudioSource>();
    display.sndFilar = {Art("peek_start"), Art("peek_lid"), Art("peek_lid3"), Art("peek_lid4"), Art("peek_reveal")};

    // Hung from the rack, so the lid moves and scales with it, and added after the rack's balls,
    // so it covers them. That needs the rack to be finished before the display is built.
    Node& lids = rack.AddChild("tampinhas");
    auto& tampinha = *(display.tampinha = &lids.Add<TampinhaOndira>());
    // One frame more than there are lids, since frame 0 counts too. They all start hidden.
    for (int frame = 0; frame <= SorteadorOndira::kLids; ++frame) {
        Node& lid = AddImage(lids, Art("slot_lid_" + std::to_string(frame))).node();
        lid.SetActive(false);
        tampinha.tampinhas.push_back(&lid);
    }
    // The same places as AddRack gives its slots, in the same space, so a lid lies exactly over
    // its ball.
    for (int slot = 0; slot < machine.Row().extras; ++slot) tampinha.extraPos.push_back(SlotPlace(slot));
    return display;
}

Node& AddRack(Ondessa& machine, Node& trough) {
    Node& rack = AddImage(trough, Art("extras_rack")).node();
    Node& balls = rack.AddChild("extras");
    for (int slot = 0; slot < machine.Row().extras; ++slot) {
        const Vec2 at = SlotPlace(slot);
        AddImage(rack, Art("slot"), at);
        AddImage(rack, Art("extra_mark"), at + Vec2{38, 0});
        kit::Label(rack, std::to_string(slot + 1), Plain(Font::Heavy, 12, kInk), at + Vec2{38, 0}, {26, 14});
        PathBall& ball = AddOndessaBall(balls, BallSize::Small);
        // An extra ball drops straight down its own column: for slot 7, from {-18, 70} to {-18,
        // -26}.
        ball.myPath = {{at.x, kAboveTheRack}, at};
        ball.unit = kUnit;
        machine.extras.push_back(&ball);
    }
    // The balls' parent was made before the slots and marks, which would otherwise be drawn over
    // the balls.
    balls.BringToFront();
    // Zero scale keeps the rack out of sight until the drawn balls have moved away.
    rack.scale = {};
    return rack;
}

// The order here decides what covers what: the rack first, the tray over it, and the display last,
// so that the tray can slide up behind the oyster.
void AddTrough(Ondessa& machine) {
    Node& trough = machine.node().AddChild("trough", kTroughPlace);
    Node& rack = AddRack(machine, trough);
    Node& tray = AddImage(trough, Art("balls_tray")).node();
    Node& balls = tray.AddChild("bolas");
    machine.startPos = {kBigBallPlace};
    for (int index = 0; index < machine.Row().balls; ++index) {
        PathBall& ball = AddOndessaBall(balls, BallSize::Small);
        const Vec2 cup = CupPlace(index);
        // Each ball enters at the top middle of the tray, runs along above the cups and drops into
        // its own. Ball 12 goes {0, 56}, {-148, 56}, {-148, 0}. Going straight to the cup would
        // cross the balls already lying there.
        ball.myPath = {{0, kTrayTop}, {cup.x, kTrayTop}, cup};
        ball.spinSpeed = 1.2f;
        machine.bola.push_back(&ball.node());
    }

    Node& panel = machine.node().AddChild("PosCartelas");
    auto& block = *(machine.posCartelas = &panel.Add<PosCartelasOndira>());
    block.pnBolas = &tray;
    block.pnMarcasExtras = &rack;
    block.normalPos = {};
    // The tray moves within the trough, so the target is turned from the machine's space into the
    // trough's: {0, 100} - {0, -18} = {0, 118}.
    block.extraPos = kTrayAway - kTroughPlace;
    block.sndPosExtra = &panel.Add<AudioSource>(Art("slide"));
    block.sndBtExtra = &panel.Add<AudioSource>(Art("slide_button"));
    Button& toNormal = AddButton(machine.node(), "btNormal", Art("button_normal"), kSlideButtonPlace);
    toNormal.pressedSprite = Art("button_normal_pressed");
    // The handler holds the block by reference, so the block has to live as long as the buttons
    // do; they all hang from the machine's node.
    toNormal.onClick.Connect(machine, [&block] { block.btNormalPos(); });
    Button& toExtra = AddButton(machine.node(), "btExtra", Art("button_extra"), kSlideButtonPlace);
    toExtra.pressedSprite = Art("button_extra_pressed");
    toExtra.onClick.Connect(machine, [&block] { block.btExtraPos(); });
    block.btNormal = &toNormal.node();
    block.btExtra = &toExtra.node();
    // Comes after both button pointers are set. The two buttons share one place, so they aren't
    // meant to show together.
    block.escondeBotoes();
    machine.Sorteador = &AddDisplay(machine, rack);
}

void AddPlaque(Ondessa& machine) {
    Node& lit = AddImage(machine.node(), Art("plaque"), kPlaquePlace).node();
    // The word above the amount, both in the window.
    kit::Label(lit, "ACUMULADO", Plain(Font::Heavy, 10, kGold), {0, 7}, {150, 12});
    machine.txtJackpot = &AddText(lit, "", kit::Counter(26), {0, -11}, {250, 26});
    machine.placaLigada = &lit;
    // Lies at the same place as the lit plaque, and both are left active here; the machine picks
    // the one to show by whether the jackpot is live.
    machine.PlacaAcumulado = &AddImage(machine.node(), Art("plaque_off"), kPlaquePlace).node();
    machine.sndLigaAcumulado = &lit.Add<AudioSource>(Art("jackpot_on"));
    machine.sndDesligaAcumulado = &lit.Add<AudioSource>(Art("jackpot_off"));
}

void AddSounds(Ondessa& machine) {
    Node& node = AddMachineSounds(machine, "ondessa");
    machine.sndTriggerExtra = &node.Add<AudioSource>(Art("extra_launch"));
    machine.sndFechaCompra = &node.Add<AudioSource>(Art("offer_close"));
    // Eleven bubbles that climb the scale, which the places of the draw take in turn.
    for (int ball = 0; ball < machine.Row().balls; ++ball) {
        // Balls 0 to 10 take clips 1 to 11 and ball 11 starts again at clip 1, so the scale begins
        // anew with each row of the tray.
        machine.sndBolas.emplace_back(Art("ball_" + std::to_string(ball % kBallClips + 1)));
    }
    // Has to follow the loop, and needs a draw of at least one ball, because front() has no
    // meaning on an empty list.
    machine.sndTrigger = &node.Add<AudioSource>(machine.sndBolas.front());
}

}  // namespace

// Builds a card's face and returns its component, for the table and for the help page alike. The
// machine may be null, and is only passed on to the pay column. The cover and the banner aren't
// part of the face; AddCards adds them.
CartelaOndira& AddCardFace(Node& parent, Vec2 position, Ondessa* machine) {
    // The field of the bet's hue lies behind the frame, and shows round its sockets.
    Node& node = parent.AddChild("cartela", position);
    node.size = kCardSize;
    auto& card = node.Add<CartelaOndira>();
    for (int bet = 0; bet < 10; ++bet) card.fundos.emplace_back(Art("card_bg_" + std::to_string(bet)));
    card.fundo = &AddImage(node, card.fundos[0], kFieldCentre, kFieldSize);
    AddImage(node, Art("card"));
    for (int cell = 0; cell < 15; ++cell) {
        // Cells count down a column before moving right: cell 1 is under cell 0, and cell 7 is
        // column 2, row 1, at {-55, -19}. The pedras list keeps this order.
        const Vec2 at{-163 + 54 * static_cast<float>(cell / 3), 47 - 66 * static_cast<float>(cell % 3)};
        card.pedras.push_back(&AddStone(node, at));
    }
    for (const PatternRule& rule : kOndessaCard.rules) {
        const char* overlay = kOverlays[static_cast<std::size_t>(rule.id)];
        // Patterns without an overlay of their own get no node, and their entry in linhas isn't
        // set here.
        if (*overlay == '\0') continue;
        Node& shown = AddImage(node, Art(std::string("overlay_") + overlay), OverlayPlace(rule.id)).node();
        shown.SetActive(false);
        card.linhas[static_cast<std::size_t>(rule.id)] = &shown;
    }
    // The bet well has a pearl painted at its left end (to 27 left of the well's centre): the word after it, then the
    // figure.
    const TextStyle caption = Plain(Font::Heavy, 10, kGold);
    kit::Label(node, "APOSTA", kit::Left(caption), kBetWell + Vec2{-2, 0}, {40, 14});
    // The caption's box ends 18 right of the well's centre and the figure's begins at 20, so a
    // wider figure needs the caption moved.
    card.txtAposta = &AddText(node, "", kit::Right(Plain(Font::Counter, 18, kPearl)), kBetWell + Vec2{33, 0}, {26, 24});
    kit::Label(node, "PRÊMIO", kit::Left(caption), kPrizeWell + Vec2{-44, 0}, {48, 14});
    card.txtGanho =
        &AddText(node, "0", kit::Right(Plain(Font::Counter, 22, kGold)), kPrizeWell + Vec2{30, 0}, {92, 28});
    AddPayColumn(machine, card, node);
    card.sndCtl = &node.Add<AudioSource>();
    card.sndMelada = &node.Add<AudioSource>(Art("full_one_short"));
    return card;
}

}  // namespace ondessa

void BuildOndessa(Node& scene) {
    using namespace ondessa;
    Node& root = AddImage(scene, Art("backdrop")).node();
    auto& machine = root.Add<Ondessa>();
    machine.writeHelp = WriteHelp;
    AddSounds(machine);
    AddPlaque(machine);
    AddTrough(machine);
    AddCards(machine);
    AddMachineSettings(root, Art("settings"), kSettingsPlace,
                       {Art("settings_button"), Art("settings_button_pressed"), 48});
    // Done after the cards exist and before the buttons are built, so banners cover the cards but
    // not the buttons. The name must match the one AddCards gives the node.
    root.Find("banners")->BringToFront();
    BuildButtonHUD(root);
    // The bonus games hang from the scene, beside the backdrop and after it, so they are drawn
    // over the machine rather than as part of it.
    machine.bonusPerimetro = &AddBonusPerimetro(scene, machine);
    machine.bonusDTriangulo = &AddBonusDTriangulo(scene, machine);
    machine.bonusDTriangulo2 = &AddBonusOstra(scene, machine);
    // Takes the pointers as they are now, so all three games have to be built first.
    CoverWhileShown(root, {machine.bonusPerimetro, machine.bonusDTriangulo, machine.bonusDTriangulo2});
}

}  // namespace vorandel
