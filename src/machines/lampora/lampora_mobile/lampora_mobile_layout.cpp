/*
 * Builds the cabinet and the parts that it shares with the help pages. BuildLamporaMobile creates
 * the machine on the backdrop, then has the screen, the deck and the cards added, each storing
 * pointers to its nodes in the machine or the card that will drive them. Lists such as `bola`,
 * `extras`, `premios`, `pedras` and `bars` are read by index, so the order in which they are
 * filled is part of the contract. Idle movement comes from Repeat, with poses that end where they
 * began, so that the loops don't jump.
 */
#include <numbers>

#include "bingo/rules/round_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/draw/canvas.h"
#include "engine/draw/line.h"
#include "engine/draw/placement.h"
#include "engine/motion/tween.h"
#include "foundation/kit/kit.h"
#include "machines/common/machine_parts.h"
#include "machines/common/path_ball.h"
#include "machines/lampora/lampora_mobile/cartela_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/heart_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/lampora_mobile.h"
#include "machines/lampora/lampora_mobile/lampora_mobile_art.h"
#include "machines/lampora/lampora_mobile/sorteador_lampora_mobile.h"
#include "machines/lampora/lampora_mobile/speed_bar_lampora_mobile.h"

namespace vorandel {
namespace lampora_mobile {
namespace {

// These places match what is painted on the backdrop. The jackpot's four cards are the left column.
constexpr CellGrid kCardPlaces{{902, 135}, 2, 4};
constexpr Vec2 kCardsCentre{0, 15.5f};
constexpr Vec2 kJackpotPlace{0, 248};
// The prize banners stand here too, over the middle of the table.
constexpr Vec2 kPayTableCentre{0, 171.5f};
constexpr Vec2 kPayTilePitch{73, 57};
constexpr int kPayTableColumns = 6;
constexpr Vec2 kGlobePlace{0, 54};
// Sizes the round opening of the peek and also the lid's travel, so that a lid moved all the way
// is just out of the opening.
constexpr float kGlobeDiameter = 108;
constexpr Vec2 kReadoutPlace{142, 79};
constexpr float kGroundY = 10;
constexpr Vec2 kSpeedPlace{108, -209};

// Under the globe the balls zigzag down four ledges. The draw queues up on the lower three, the extra balls on the top.
constexpr int kRackColumns = 10;
// Ten columns span 9 * 42 = 378, so the outermost balls rest at -189 and 189.
constexpr float kRackPitch = 42;
constexpr float kExtraLedgeY = -25;
// Puts the draw's ledges at -64, -103 and -142, below the extra balls' ledge at -25.
constexpr float kLedgePitch = 39;
// The pixels in a unit of speed: at top speed the draw rolls as one train, and an extra ball can still be followed.
constexpr float kDrawUnit = 170;
constexpr float kExtraUnit = 30;
constexpr float kDegreesPerPixel = 1.6f;
constexpr float kExtraRestAngle = 45;

// Five columns of 55 and three rows of 40.5 take 275 by 121.5, just inside the well of 278 by 124.
// Change the pitch and the well together.
constexpr CellGrid kCardGrid{{55, 40.5f}};
constexpr Rect kCardWell = Rect::Around({37, 0}, {278, 124});
constexpr float kCardLabelX = -141;
constexpr CellGrid kMiniGrid{{13, 10.5f}};
constexpr Vec2 kMiniCentre{0, 9};
constexpr float kMiniBlinkSeconds = 0.5f;
// A tile's whole cycle grows with its patterns: three of them take 4.5 seconds.
constexpr float kSecondsAPattern = 1.5f;

constexpr Color kWine = Rgb(0x7a1020);
constexpr float kPi = std::numbers::pi_v<float>;

// Calls `pose` with a progress that runs from 0 to 1 in `seconds`, over and over. The first call
// is made at once, so the node doesn't wait for the tween to take its pose, and it has to come
// before the function is moved away. Whatever a pose captures by reference must live as long as
// the node.
void Repeat(Node& node, float seconds, std::function<void(float)> pose) {
    pose(0);
    tween::Run(node, std::move(pose), {.time = seconds, .loop = tween::Loop::Repeat});
}

// The pay table

Vec2 PayTilePlace(int level) {
    // Levels run from left to right, then down. Level 0 lands at (-182.5, 200) and level 7, second
    // in the lower row, at (-109.5, 143). The half row centres exactly two rows, so more than 12
    // levels would hang below the table.
    const Vec2 cell{static_cast<float>(level % kPayTableColumns), static_cast<float>(-(level / kPayTableColumns))};
    return kPayTableCentre + kPayTilePitch * (cell + Vec2{-(kPayTableColumns - 1) / 2.0f, 0.5f});
}

// The patterns that share a tile take turns on it.
void AddPayTable(LamporaMobile& machine) {
    for (int level = 0; level < kLamporaMobileCard.LevelCount(); ++level) {
        Node& tile = AddImage(machine.node(), "lamporamobile/pay_tile", PayTilePlace(level)).node();
        const PatternLook look{kMiniGrid, "lamporamobile/pay_lamp", level < kPayTableColumns ? kMint : kOrange,
                               kDeepTeal};
        std::vector<Node*> pictures;
        for (const PatternRule& rule : kLamporaMobileCard.rules) {
            // Patterns of one level pay the same and share the tile, each with a picture of its
            // own in the same spot.
            if (rule.level == level) pictures.push_back(&AddPatternPicture(tile, rule.cells, look, kMiniCentre));
        }
        if (const auto count = static_cast<float>(pictures.size()); count > 1) {
            // The list is captured by value, as the local one is gone by the time the tween runs.
            Repeat(tile, kSecondsAPattern * count, [pictures, count](float progress) {
                // With three pictures, progress 0.5 gives 1.5 and so picture 1. A progress of
                // exactly 1 would give 3, one past the end, and the remainder turns it back into
                // 0.
                const std::size_t turn = static_cast<std::size_t>(progress * count) % pictures.size();
                for (const auto picture : pictures) picture->SetActive(picture == pictures[turn]);
            });
        }
        // Both lists get one entry a level, in the order of the levels, so an index into either is
        // the level itself.
        machine.txtVpremios.push_back(&AddText(tile, "", Plain(Font::Counter, 20, kWhite), {0, -18}, {66, 21}));
        machine.premios.push_back(kLamporaMobileCard.RuleOfLevel(level).pays);
    }
}

void AddJackpot(LamporaMobile& machine) {
    machine.txtJackpot = &AddJackpotStrip(machine.node(), kJackpotPlace);
    Node& plaque = AddImage(machine.node(), "lamporamobile/jackpot_off", kJackpotPlace).node();
    // The bet and the cards are written out here, so this text has to follow the jackpot's rules
    // by hand.
    kit::Label(plaque, "ACUMULADO: aposte 25 nas cartelas 1 a 4", Plain(Font::Heavy, 18, kit::kCream), {}, {364, 26});
    machine.PlacaAcumulado = &plaque;
}

// The cards

// Runs in the gaps between the cells, along every edge that has the pattern on one side only.
Node& AddOutline(Node& parent, CellSet cells) {
    Node& outline = parent.AddChild("linha", kCardWell.Centre());
    // Compares places rather than cell numbers, so a neighbour beyond the grid matches nothing and
    // the last cell of a row isn't taken for a neighbour of the next row's first. The exact
    // comparison relies on a pitch that floats hold without rounding, as they do 55 and 40.5.
    const auto inPattern = [cells](Vec2 centre) {
        return std::ranges::any_of(cells.ToVector(), [centre](int cell) { return kCardGrid.Centre(cell) == centre; });
    };
    for (const int cell : cells) {
        const Vec2 centre = kCardGrid.Centre(cell);
        for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
            if (inPattern(centre + kCardGrid.pitch * side)) continue;
            auto& edge = outline.Add<Line>();
            // Half a pitch out and half a pitch to either way along: for the right-hand side, the
            // line joins (27.5, 20.25) and (27.5, -20.25), measured from the cell's centre.
            edge.points = {centre + kCardGrid.pitch * (side + side.Perpendicular()) / 2,
                           centre + kCardGrid.pitch * (side - side.Perpendicular()) / 2};
            edge.width = 3;
            edge.color = kYellow;
        }
    }
    outline.SetActive(false);
    return outline;
}

// Stars and coins fly from the card, and its banner takes over the pay table.
void AddPrizeShow(CartelaLamporaMobile& card, Node& banners, Node& particles) {
    // The card's position can be used under another parent because the parents of the cards and of
    // the particles are both added to the machine's node without an offset.
    Node& node = particles.AddChild("prize", card.node().position + kCardWell.Centre());
    card.stars = &node.Add<ParticleSystem>(ParticleStyle{.sprites = {"lamporamobile/star"},
                                                         .burst = 14,
                                                         .area = kCardWell.Size() / 2,
                                                         .life = {0.5f, 0.9f},
                                                         .size = {14, 30},
                                                         .speed = {120, 300},
                                                         .gravity = {0, -400}});
    card.coins = &kit::CoinBurst(node);

    Node& banner = *(card.banner = &AddImage(banners, "lamporamobile/banner", kPayTableCentre).node());
    for (const float x : {-176.0f, 176.0f}) {
        Node& mascot = AddImage(banner, "lamporamobile/mascot", {}, {56, 60}).node();
        // Rises from -16 to 10 at half time and falls back to -16, where the next hop starts.
        Repeat(mascot, 0.35f, [&mascot, x](float hop) { mascot.position = {x, 26 * std::sin(kPi * hop) - 16}; });
    }
    card.txtBanner = &AddText(banner, "", kit::Strong(38, kWine), {0, 27}, {284, 44});
    card.txtBannerAmount = &AddText(banner, "", kit::Counter(60), {0, -20}, {284, 62});
    kit::Pulse(card.txtBannerAmount->node());
    kit::PopIn(banner);
    banner.SetActive(false);
}

// The cover leaves the card's label in view, where a closed card would still show the bet that it last had.
class BlankWhileCovered final : public Visual {
public:
    explicit BlankWhileCovered(const Node& cover) : cover_(cover) {}

    void Arrange(Placement& placement) override {
        // Decided anew at each arrangement, so there is nothing to restore when the card opens:
        // the tint is then simply left as it came.
        if (cover_.activeSelf()) placement.tint = kClear;
    }

private:
    const Node& cover_;
};

void AddCards(LamporaMobile& machine) {
    Node& overlays = machine.node().AddChild("miniPremios");
    Node& cards = machine.node().AddChild("cards");
    Node& banners = machine.node().AddChild("banners");
    Node& particles = machine.node().AddChild("particles");
    const PatternLook lamps{kMiniGrid, "lamporamobile/pay_lamp", Rgb(0xffeb04), kClear};
    for (int place = 0; place < kLamporaMobileDeal.cards; ++place) {
        CartelaLamporaMobile& card = AddCardFace(cards, kCardsCentre + kCardPlaces.Centre(place), place);
        AddMiniPatterns(card, overlays,
                        {lamps, kMiniBlinkSeconds, "lamporamobile/pay_tile_lit", kMiniCentre, PayTilePlace});
        for (const PatternRule& rule : kLamporaMobileCard.rules) {
            // The id is the index, not the rule's position in the list. A pattern that this card
            // has no rule for leaves a null entry.
            card.linhas[static_cast<std::size_t>(rule.id)] = &AddOutline(card.node(), rule.cells);
        }
        AddPrizeShow(card, banners, particles);
        card.sndCtl = &card.node().Add<AudioSource>();
        // Added here and not in AddCardFace, which keeps the cards in the help pages silent. It
        // sounds each time the heart is switched on.
        card.coracao->Add<AudioSource>("lamporamobile/heart").playOnEnable = true;

        Node& cover = AddCardSwitch(machine, card.node(), kCardWell, 7);
        for (Text* figure : {card.capcn, card.txtPremio}) figure->node().Add<BlankWhileCovered>(cover);
        AddImage(cover, "lamporamobile/cover");
        AddImage(cover, "logos/lamporamobile", {0, 20}, {184, 69});
        kit::Label(cover, "Toque para abrir", kit::Strong(22, kDeepTeal), {0, -33}, {250, 28});
    }
}

// The screen

Text& AddReadout(Node& parent, Vec2 position, std::string key, Color color) {
    // Returns the figure, not the caption, because the figure is what the machine rewrites during
    // a game.
    kit::Label(parent, std::move(key), Plain(Font::Heavy, 14, kMint), position + Vec2{0, 15}, {128, 18});
    return AddText(parent, "", Plain(Font::Counter, 33, color), position + Vec2{0, -8}, {128, 34});
}

// The mascot hops up and down its side of the globe, across from a row of turning coins.
void AddScenery(Node& parent) {
    constexpr int kHopsALap = 12;
    Node& mascot = AddImage(parent, "lamporamobile/mascot", {}, {35, 37.5f}).node();
    // With the pivot at its feet, a height of `kGroundY` means standing on the ground.
    mascot.pivot.y = 0;
    Repeat(mascot, 7, [&mascot](float lap) {
        // Goes from 0 to 1 at half a lap and back to 0, so the mascot walks from -196 to -88 and
        // returns. Twelve hops a lap make six each way, and it touches down at both ends.
        const float along = 1 - std::abs(1 - 2 * lap);
        mascot.position = {Lerp(-196.0f, -88.0f, along), kGroundY + 6 * std::abs(std::sin(kPi * kHopsALap * lap))};
    });
    for (const float x : {100.0f, 132.0f, 164.0f}) {
        Node& coin = AddImage(parent, "lamporamobile/coin", {x, kGroundY + 22}).node();
        // The width swings between 0.2 and 1, so a coin seen edge-on stays a thin line. `x` also
        // serves as the phase, which keeps the three out of step.
        Repeat(coin, 1.2f, [&coin, x](float turn) { coin.scale.x = 0.2f + 0.8f * std::abs(std::cos(kPi * turn + x)); });
    }
}

// The bodies of 31 to 40, 51 to 60 and 71 to 80 are dark, and their digits white.
bool WhiteDigits(int number) {
    // One is taken off first so that a ten runs from 31 to 40: 40 gives 39 / 10 = 3, and 41 gives
    // 4.
    const int ten = (number - 1) / 10;
    return ten == 3 || ten == 5 || ten == 7;
}

PathBall& AddNumberedBall(Node& parent, BallSize size) {
    PathBall& ball = AddBall(parent, size);
    ball.whiteDigits = WhiteDigits;
    return ball;
}

Node& AddTumblingBalls(Node& parent) {
    constexpr int kNumbers[] = {54, 38, 66, 15, 72, 27, 43, 8};
    constexpr float kFloorDepth = 34;
    Node& node = parent.AddChild("AnimaBolinhas");
    for (int index = 0; index < std::ssize(kNumbers); ++index) {
        PathBall& ball = AddNumberedBall(node, BallSize::Small);
        ball.setNum(kNumbers[index]);
        Node& body = ball.node();
        body.scale = Uniform(0.8f);
        body.SetActive(true);
        // Each has a beat and a start of its own, so that the bounces never line up.
        const auto own = static_cast<float>(index);
        // A lap lasts from 4.4 seconds for the first ball to 6.99 for the eighth. The tweens run
        // on the shared node, not on the balls that they move.
        Repeat(node, 4.4f + 0.37f * own, [&body, own](float lap) {
            const float x = 0.85f * kFloorDepth * std::sin(2 * kPi * lap + 2.4f * own);
            // Half the height of the circle at this `x`: 34 in the middle and about 17.9 at the
            // outermost 28.9. The factor 0.85 above keeps `x` within the radius, and so the root's
            // argument above zero.
            const float room = std::sqrt(kFloorDepth * kFloorDepth - x * x);
            // Swings from the floor, at minus `room`, up to 0.9 of `room`, which stays inside the
            // circle. The absolute sine turns each half wave into a bounce, five to a lap.
            body.position = {x, room * (1.9f * std::abs(std::sin(5 * kPi * lap + own)) - 1)};
        });
    }
    return node;
}

// The last point of `path` is where the ball stays, and PlaceBall reads it directly, so a path
// must not be empty.
PathBall& AddRackBall(Node& parent, std::vector<Vec2> path, float unit) {
    PathBall& ball = AddNumberedBall(parent, BallSize::Small);
    ball.myPath = std::move(path);
    ball.unit = unit;
    ball.spinSpeed = kDegreesPerPixel;
    return ball;
}

// Every ledge fills from its far end, so that no ball rolls through another.
void AddBalls(LamporaMobile& machine) {
    constexpr int kLedges = 3;
    constexpr float kEndX = kRackPitch * (kRackColumns - 1) / 2;
    Node& balls = machine.node().AddChild("balls");
    machine.startPos = kGlobePlace;

    // The lowest ledge comes first because `bola` is read in the order of the draw: balls 1 to 10
    // rest at -142, the next ten at -103 and the last ten at -64.
    for (int ledge = kLedges; ledge > 0; --ledge) {
        std::vector<Vec2> wayDown = {{0, kExtraLedgeY}};
        float entryX = -kEndX;
        for (int passed = 0; passed < ledge; ++passed) {
            // Flipped before use, hence the start at minus `kEndX`. For the lowest ledge the drops
            // are at 189, -189 and 189 again, each one ledge further down.
            entryX = -entryX;
            const float y = wayDown.back().y;
            wayDown.insert(wayDown.end(), {{entryX, y}, {entryX, y - kLedgePitch}});
        }
        for (int column = 0; column < kRackColumns; ++column) {
            std::vector<Vec2> path = wayDown;
            // Column 0 is the end across from the drop, column 9 lies right below it. On the
            // lowest ledge, entered at 189, the first ball therefore rolls on to -189.
            path.push_back({Lerp(-entryX, entryX, static_cast<float>(column) / (kRackColumns - 1)), wayDown.back().y});
            machine.bola.push_back(&AddRackBall(balls, std::move(path), kDrawUnit).node());
        }
    }

    // The extra balls have a single ledge, so their number has to fit its columns exactly.
    static_assert(kExtraBalls == kRackColumns);
    for (int slot = 0; slot < kExtraBalls; ++slot) {
        PathBall& ball =
            AddRackBall(balls, PathIntoMiddleFedRow(slot, kExtraBalls, kRackPitch, kExtraLedgeY), kExtraUnit);
        ball.restAngle = kExtraRestAngle;
        // The position in this list is the extra index that the machine looks the ball up with.
        machine.extras.push_back(&ball);
    }
}

void AddScreen(LamporaMobile& machine) {
    Node& screen = machine.node();
    AddJackpot(machine);
    AddPayTable(machine);
    AddScenery(screen);
    // The factor mirrors the place to -142, so both readouts stand equally far from the globe.
    machine.txtbNum = &AddReadout(screen, kReadoutPlace * Vec2{-1, 1}, "BOLAS", kWhite);
    machine.txtPosPremio = &AddReadout(screen, kReadoutPlace, "AO SEU ALCANCE", kYellow);
    machine.legendaExtras =
        &kit::Label(screen, "BOLAS EXTRAS", Plain(Font::Heavy, 22, kMint.WithAlpha(0.3f)), {0, kExtraLedgeY}, {300, 30})
             .node();
    machine.cerca = &AddImage(screen, "lamporamobile/fence", {0, kExtraLedgeY}).node();
    AddBalls(machine);
    machine.Sorteador = &AddGlobe(screen, kGlobePlace);
}

void AddDeck(LamporaMobile& machine) {
    AddImage(machine.node(), "logos/lamporamobile", {-116, kSpeedPlace.y}, {176, 66});
    machine.speedBar = &AddSpeedControls(machine.node(), kSpeedPlace);
    // Lies over the "VELOCIDADE" caption, which is nearly the same size, and so replaces it while
    // it shows. The help's copy of the controls gets no such sign.
    Node& sign = AddImage(machine.speedBar->node(), "kit/plate", {0, 16}, {96, 16}, Rgb(0xe8263c)).node();
    sign.Get<Image>()->borderScale = 0.4f;
    kit::Label(sign, "TURBO", Plain(Font::Heavy, 14, kWhite));
    machine.speedBar->turboSign = &sign;
    for (const bool faster : {false, true}) {
        // The names must stay those that AddSpeedControls gives the keys, as the results are used
        // without a check.
        Button& key = *machine.speedBar->node().Find(faster ? "faster" : "slower")->Get<Button>();
        key.onClick.Connect(machine, [&machine, faster] { machine.setSpeed(faster); });
    }
}

}  // namespace

// Makes the part of a card that the cabinet and the help have in common and sets the pointers to
// its frame, texts, cells and heart. The outlines, `sndCtl`, the stars, the coins and the banner
// stay null until AddCards supplies them.
CartelaLamporaMobile& AddCardFace(Node& parent, Vec2 position, int place) {
    Image& shell = AddImage(parent, "lamporamobile/cartridge", position);
    Node& node = shell.node();
    auto& card = node.Add<CartelaLamporaMobile>();
    card.frame = &shell;
    AddImage(node, "lamporamobile/cartridge_face");
    AddCardBadge(node, {kCardLabelX - 18, 44}, place);

    const TextStyle caption = Plain(Font::Heavy, 13, kMint);
    kit::Label(node, "APOSTA", caption, {kCardLabelX, 14}, {62, 16});
    card.capcn = &AddText(node, "", Plain(Font::Counter, 26, kWhite), {kCardLabelX, -4}, {62, 27});
    kit::Label(node, "PRÊMIO", caption, {kCardLabelX, -28}, {62, 16});
    card.txtPremio = &AddText(node, "0", Plain(Font::Counter, 26, kYellow), {kCardLabelX, -46}, {62, 27});

    const CellLook look{
        "lamporamobile/cell", "lamporamobile/cell_halo", 37, Plain(Font::Heavy, 15, Rgb(0xd0103c)), -10, {0, 5}};
    for (int index = 0; index < kCardGrid.Count(); ++index) {
        PedraLamporaMobile& cell = AddColorCell(node, kCardWell.Centre() + kCardGrid.Centre(index), look);
        cell.meladoScale = 0.72f;
        cell.fundoColors = {Rgb(0xfffbee), Rgb(0x0a6f7e), Rgb(0xffeb04), Rgb(0xf2520c)};
        // Pushed in the order of the grid, so that a cell's number in a CellSet is also its index
        // here.
        card.pedras.push_back(&cell);
    }

    card.coracao = &AddImage(node, "lamporamobile/heart", {kCardLabelX + 18, 44}, {31.5f, 28}).node();
    card.coracao->Add<HeartLamporaMobile>();
    // Starts switched off; the beat begins in HeartLamporaMobile's OnEnable whenever the heart is
    // switched on.
    card.coracao->SetActive(false);
    return card;
}

Node& AddCardBadge(Node& parent, Vec2 position, int place) {
    const Sprite shape = place < kJackpotCards ? "lamporamobile/badge_gold" : "lamporamobile/badge";
    Node& badge = AddImage(parent, shape, position).node();
    // Places count from 0 and the numbers on the cards from 1: places 0 to 3, with the gold
    // badges, read 1 to 4.
    AddText(badge, std::to_string(place + 1), Plain(Font::Heavy, 20, kDeepTeal));
    return badge;
}

SorteadorLamporaMobile& AddGlobe(Node& parent, Vec2 position) {
    Node& node = AddImage(parent, "lamporamobile/globe", position).node();
    auto& globe = node.Add<SorteadorLamporaMobile>();
    globe.AnimaBolinhas = &AddTumblingBalls(node);
    // Filled before the next line, which takes the first of the two as the picture to start with.
    globe.fundosExtra = {"lamporamobile/price", "lamporamobile/price_blink"};
    globe.fundoExtra = &AddImage(node, globe.fundosExtra[0]);
    globe.txtExtraPrice = &AddText(node, "", Plain(Font::Counter, 50, kBlack), {0, -9}, {76, 56});
    AddImage(globe.txtExtraPrice->node(), "kit/coin", {0, 38}, Uniform(28));  // or the price passes for a ball
    globe.Bolao = &AddNumberedBall(node, BallSize::Big);
    globe.cancelCross = &AddImage(node, "kit/icon_cross", {}, Uniform(88), kit::kRed).node();

    // The mask clips the lid to a circle of radius 54. As the lid slides down inside it, the ball
    // behind is uncovered from the top.
    Node& opening = node.AddChild("tampaFilar", {}, Uniform(kGlobeDiameter));
    opening.Add<Mask>(kGlobeDiameter / 2);
    globe.mascaraFilar = &AddImage(opening, "lamporamobile/lid").node();
    globe.mascaraEndPos = {0, -kGlobeDiameter};
    globe.sndFila = &node.Add<AudioSource>("lamporamobile/peek");
    AddImage(node, "lamporamobile/globe_rim");
    return globe;
}

SpeedBarLamporaMobile& AddSpeedControls(Node& parent, Vec2 position) {
    // Needs one colour for each speed from 0 to `kTopSpeed`, since the loop below indexes it with
    // the speed.
    constexpr Color kBarColors[] = {kMint, Rgb(0xb4ec4a), kYellow, kOrange};
    Node& node = AddImage(parent, "lamporamobile/speed_deck", position).node();
    auto& speedBar = node.Add<SpeedBarLamporaMobile>();
    speedBar.blip = &node.Add<AudioSource>("lamporamobile/speed");
    kit::Label(node, "VELOCIDADE", Plain(Font::Heavy, 13, kMint), {0, 15}, {90, 16});
    for (int speed = 0; speed <= LamporaMobile::kTopSpeed; ++speed) {
        const auto step = static_cast<float>(speed);
        Image& bar =
            AddImage(node, "lamporamobile/pay_lamp", {22 * step - 33, -20}, {18, 8 + 6 * step}, kBarColors[speed]);
        // The bars share a base at -20 and grow upwards from it, with heights of 8, 14, 20 and 26.
        bar.node().pivot.y = 0;
        speedBar.bars.push_back(&bar);
    }
    AddImage(AddButton(node, "slower", "lamporamobile/key", {-81, 0}).node(), "kit/icon_minus", {0, 1}, Uniform(30));
    AddImage(AddButton(node, "faster", "lamporamobile/key", {81, 0}).node(), "kit/icon_plus", {0, 1}, Uniform(30));
    return speedBar;
}

// The amount starts empty. ShowBet fills it in on the cabinet, and DrawJackpot in the help.
Text& AddJackpotStrip(Node& parent, Vec2 position) {
    Node& strip = AddImage(parent, "lamporamobile/jackpot", position).node();
    kit::Label(strip, "ACUMULADO", kit::Right(kit::Strong(22, kWine)), {-70, 0}, {160, 28});
    return AddText(strip, "", kit::Left(kit::Counter(33)), {86, 0}, {128, 34});
}

}  // namespace lampora_mobile

// The machine has to exist before the parts, as each of the Add functions writes into it. Its
// pointers to the globe, the fence, the texts and the speed bar are used without checks, so all of
// this must be finished before a game starts.
void BuildLamporaMobile(Node& scene) {
    using namespace lampora_mobile;
    Node& root = AddImage(scene, "lamporamobile/backdrop").node();
    auto& machine = root.Add<LamporaMobile>();
    machine.writeHelp = WriteHelp;
    Node& sounds = AddMachineSounds(machine, "lamporamobile");
    machine.sndTrigger = &sounds.Add<AudioSource>("lamporamobile/launch");
    // A source of its own, so the pitch that doClone sets on the other one doesn't carry over to
    // this sound.
    machine.sndTriggerExtra = &sounds.Add<AudioSource>("lamporamobile/launch_extra");
    AddScreen(machine);
    AddDeck(machine);
    AddCards(machine);
    BuildButtonHUD(root);
}

}  // namespace vorandel
