/*
 * Builds the whole Senquet scene. BuildSenquet puts a Senquet component on the backdrop and passes
 * it through the Add functions, which create nodes and leave pointers, places and pay rates in its
 * fields. The order of those calls matters twice: parts added later stand in front of earlier
 * ones, and AddLedge copies a sound pointer that AddSounds sets. Lists such as bola, extras,
 * premios and a card's pedras are matched by index, so their push order has to be kept.
 * AddCardFace and AddTrianglePicture also serve the help pages, so sounds, banners and the cover
 * are added apart from them.
 */
#include <array>
#include <cmath>

#include "bingo/pedra_color.h"
#include "bingo/rules/triangle_rules.h"
#include "bingo/shell/button_hud.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "machines/common/celebration_kit.h"
#include "machines/common/controle_scroll.h"
#include "machines/common/machine_parts.h"
#include "machines/common/machine_settings.h"
#include "machines/common/path_ball.h"
#include "machines/common/placa_acumulado.h"
#include "machines/farvelum_senquet_zelvar/senquet/cartela_senquet.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet_art.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet_track.h"
#include "machines/farvelum_senquet_zelvar/senquet/sorteador_senquet.h"

namespace vorandel {
namespace senquet {
namespace {

using enum TrianglePattern;

// These places match what the cabinet paints.
constexpr Vec2 kCardPlaces[] = {{-436, 152}, {436, 152}, {-436, -114}, {436, -114}};
constexpr Vec2 kPlatePlace{0, 258};
constexpr Vec2 kDiscPlace{0, 186};
constexpr float kDiscBallScale = 0.54f;
// Centred on the seven slots it hides: slots 2 to 8 stand at x = -80 to 160, whose middle is 40.
constexpr Vec2 kDoorSeat{40, kLedgeY};
constexpr Vec2 kDoorDown{40, -152};
constexpr Vec2 kSettingsPlace{-186, 262};
constexpr Vec2 kBetPlace{-129, 97};
constexpr Vec2 kPrizePlace{129, 97};
// Within a plaque's well of 102x44.
constexpr Vec2 kPlaqueWord{0, 11};
constexpr Vec2 kPlaqueWordSize{94, 16};
constexpr Vec2 kPlaqueFigure{0, -9};
constexpr Vec2 kPlaqueFigureSize{96, 30};
constexpr Vec2 kMiniPitch{11, 9};
constexpr float kPlateGlowSeconds = 2.4f;
constexpr Vec2 kBannerLift{0, 10};
constexpr float kRaysTurn = 12;  // degrees a second
constexpr int kHighestBall = 90;
constexpr Vec2 kPayPanelPlace{0, -188};
// Counter-clockwise as a ball rolls right: the way the chute tilts.
constexpr float kDegreesPerPixel = -1.2f;

// The pay table's four rows: one side, two sides, three sides, the full card, as the rules pay them.
constexpr std::array kPayRows = {LadoA, DoisLados, TresLados, Bingo};
constexpr std::array<const char*, 4> kPayNames = {"1 LADO", "2 LADOS", "3 LADOS", "CHEIA"};
// Fills two columns row by row: 0 is top left, 1 top right, 2 bottom left, 3 bottom right, evenly
// around the panel's centre at y = -188.
constexpr Vec2 PayTilePlace(int row) { return {row % 2 == 0 ? -104.0f : 104.0f, row < 2 ? -152.0f : -224.0f}; }

const TriangleRules::Rule& RuleOf(TrianglePattern id) { return TriangleRules::kRules[static_cast<std::size_t>(id)]; }

void AddSounds(Senquet& machine) {
    Node& node = AddMachineSounds(machine, "senquet");
    machine.sndTrigger = &node.Add<AudioSource>("senquet/launch");
    machine.sndTriggerExtra = &node.Add<AudioSource>("senquet/extra_launch");
    machine.sndExtraPos = &node.Add<AudioSource>("senquet/door");
    // Shares the source already held by sndExtra instead of adding one, so this must come after
    // sndExtra is set.
    machine.sndTemExtra = machine.sndExtra;
    machine.sndFechaCompra = &node.Add<AudioSource>("senquet/offer_close");
}

// While the jackpot is off, a glass lies in the plate's window and its rule runs over it; while it is live, the glass
// lifts and the amount glows.
void AddPlate(Senquet& machine) {
    Node& node = machine.node().AddChild("PlacaAc", kPlatePlace);
    Node& glow = AddGlow(node, "senquet/plate_glow").node();
    AddImage(node, "senquet/plate");
    // Under the words, so that the rule stays easy to read behind it.
    Node& glass = AddImage(node, "senquet/plate_glass").node();
    kit::Label(node, "ACUMULADO", Plain(Font::Heavy, 13, kSand), {0, 14}, {200, 16});
    Text& amount = AddText(node, "", kit::Counter(28), {0, -8}, {260, 30});
    Node& marquee = node.AddChild("PainelLed", {0, -6});
    AddJackpotMarquee(marquee, {}, {250, 30}, Plain(Font::Heavy, 20, kTurquoise), machine.Row());
    // The poses capture the node that glow refers to, not the local name, so they stay valid after
    // this function returns for as long as the node lives.
    const auto off = [&glow](float) { glow.SetActive(false); };
    const auto lit = [&glow](float t) {
        glow.SetActive(true);
        // Swells and shrinks by 4 percent: 1 at t = 0, 1.04 at 0.25, 0.96 at 0.75 and 1 again at
        // 1, so a loop over that span joins without a jump.
        glow.scale = Uniform(1 + 0.04f * std::sin(t * 6.2832f));
    };
    auto& plate = *(machine.placaAcumulado = &node.Add<PlacaAcumulado>());
    plate.ani = &node.Add<Animator>()
                     .AddState("apagada", {.pose = off})
                     .AddState("ligar", {.length = kPlateGlowSeconds, .loop = true, .pose = lit})
                     .AddState("desligar", {.pose = off});
    plate.painelScroll = &marquee;
    plate.txtAcumulado = &amount;
    plate.Vidro = &glass;
    // The amount and the marquee take up nearly the same place, so the amount starts disabled to
    // keep the two from overlapping.
    amount.SetEnabled(false);
    plate.sndLiga = &node.Add<AudioSource>("senquet/jackpot_on");
    plate.sndDesliga = &node.Add<AudioSource>("senquet/jackpot_off");
}

// The ninety numbered faces, which turn with the ball; the number's text stays for what reads it.
void GiveNumberPictures(PathBall& ball) {
    static_assert(kHighestBall == 90);
    for (int number = 1; number <= kHighestBall; ++number) {
        // Ball n has its picture at index n - 1: ball 1 at 0, ball 90 at 89.
        ball.numberPictures.emplace_back("senquet/numbers/" + std::to_string(number));
    }
    // The picture hangs under the text's node, so it moves and turns with it. That is why the text
    // component alone is disabled next: switching its node off would take the picture away too.
    ball.numberFace = &AddImage(ball.txtNumero->node(), ball.numberPictures.front(), {}, ball.node().size);
    ball.txtNumero->SetEnabled(false);
}

PathBall& AddSenquetBall(Node& parent) {
    PathBall& ball = AddBall(parent, BallSize::Small, {}, "senquet");
    GiveNumberPictures(ball);
    // At 1.2 degrees a pixel, a ball makes one full turn in 300 pixels.
    ball.spinSpeed = kDegreesPerPixel;
    ball.turnsBack = false;
    return ball;
}

// The pyramid of the drawn balls, its three mouths and the disc with the big ball.
void AddTrack(Senquet& machine) {
    Node& root = machine.node();
    Node& balls = root.AddChild("balls");
    // Paths gives no more than the pyramid's 33 places, so bola can't grow beyond that whatever
    // the row's ball count. The vector is a temporary that lives through the loop, so each path
    // can be moved out of it.
    for (std::vector<Vec2>& path : Paths(machine.Row().balls)) {
        PathBall& ball = AddSenquetBall(balls);
        ball.myPath = std::move(path);
        // Pushed in filling order: bola[0] is the ball that rests just left of the base's middle.
        machine.bola.push_back(&ball.node());
    }
    for (const Vec2 entry : kEntries) {
        machine.startPos.push_back(entry);
        kit::Pulse(AddImage(root, "senquet/entry", entry).node(), 1.08f, 0.9f);
    }
    Node& disc = AddImage(root, "senquet/disc", kDiscPlace).node();
    kit::Pulse(AddGlow(disc, "senquet/disc_glow").node(), 1.05f, 1.4f);
    Node& holder = disc.AddChild("bolao", {}, {});
    holder.scale = Uniform(kDiscBallScale);
    machine.Bolao = &AddBall(holder, BallSize::Big, {}, "senquet");
    GiveNumberPictures(*machine.Bolao);
}

// The ledge, its nine slots and their balls; the door in front of all but the first two; the free ball's marker.
void AddLedge(Senquet& machine) {
    Node& root = machine.node();
    Node& ledge = root.AddChild("ledge");
    for (int slot = 0; slot < kSlots; ++slot) {
        AddImage(ledge, "senquet/slot", SlotPlace(slot));
        machine.extrax.push_back(SlotPlace(slot));
    }
    // Added between the slots and the balls, so it shows over the slots and behind the balls; it
    // stays hidden until something turns it on.
    machine.bolaGratis = &AddGlow(ledge, "senquet/free_marker").node();
    kit::Pulse(*machine.bolaGratis, 1.1f, 0.6f);
    machine.bolaGratis->SetActive(false);
    Node& balls = ledge.AddChild("extras");
    // extrax and extras run over the same slots, so index i names one slot in both.
    for (int slot = 0; slot < kSlots; ++slot) {
        PathBall& ball = AddSenquetBall(balls);
        ball.myPath = ExtraPath(slot);
        machine.extras.push_back(&ball);
    }
    Node& door = AddImage(root, "senquet/door", kDoorSeat).node();
    auto& drawer = *(machine.Sorteador = &door.Add<SorteadorSenquet>());
    // OnStart moves the door to normalPos, so the places have to be set before it runs.
    drawer.normalPos = kDoorSeat;
    drawer.ExtraPos = kDoorDown;
    drawer.sndMove = machine.sndExtraPos;
}

// In front of the door, which slides down behind it.
void AddPayTable(Senquet& machine) {
    Node& table = machine.node().AddChild("payTable");
    AddImage(table, "senquet/pay_panel", kPayPanelPlace);
    for (int row = 0; row < std::ssize(kPayRows); ++row) {
        const TriangleRules::Rule& rule = RuleOf(kPayRows[static_cast<std::size_t>(row)]);
        Node& tile = AddImage(table, "senquet/pay_tile", PayTilePlace(row)).node();
        AddTrianglePicture(tile, rule.cells, {-62, 0}, kMiniPitch, kGoldLeaf, Rgb(0x5a3a1a));
        kit::Label(tile, kPayNames[static_cast<std::size_t>(row)], Plain(Font::Heavy, 13, kSand), {26, 14}, {120, 16});
        // The figure starts empty and is reached through txtVpremios; premios gets the rate at the
        // same index, so both lists follow kPayRows.
        machine.txtVpremios.push_back(&AddText(tile, "", kit::Counter(26), {26, -8}, {124, 28}));
        machine.premios.push_back(rule.pays);
    }
}

// A card's banners, which grow with the prize: the words go on the band, with the coins won beside them; from the
// border on, the sun's rays turn behind, and the full card and the jackpot rain coins.
struct BannerLook {
    const char* art;
    const char* title;
    Vec2 band;  // the centre of the band
    Vec2 bandSize;
    // Passed to props::Inward for the banner's sideways shift; larger than half the band: 180
    // against 130 for one side.
    float halfWidth;
    bool rays;
    bool coins;
};

// Indexed by prize, in the same order as the clips of AddCardSounds; a new kind needs an entry in
// both.
constexpr std::array<BannerLook, CartelaSenquet::kSounds> kBanners = {{
    {"senquet/celebrations/banner_side", "1 LADO", {0, -14}, {260, 48}, 180, false, false},
    {"senquet/celebrations/banner_two", "2 LADOS", {0, -20}, {300, 52}, 210, false, false},
    {"senquet/celebrations/banner_three", "3 LADOS", {0, -34}, {340, 56}, 240, true, false},
    {"senquet/celebrations/banner_full", "BINGO!", {0, -52}, {380, 60}, 260, true, true},
    {"senquet/celebrations/banner_jackpot", "ACUMULADO", {0, -70}, {420, 64}, 290, true, true},
}};

// Turns its node slowly, for the rays.
class Turning final : public Component {
public:
    explicit Turning(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    // Scaled by the frame's time, so the speed holds at any frame rate: at 12 degrees a second, a
    // turn takes 30 seconds.
    void OnUpdate() override { node().rotation += speed_ * static_cast<float>(Time::DeltaTime()); }
    float speed_;
};

void AddBanners(CartelaSenquet& card) {
    for (int prize = 0; prize < CartelaSenquet::kSounds; ++prize) {
        const BannerLook& look = kBanners[static_cast<std::size_t>(prize)];
        card.banners.Add(prize, {"Premio", true, [look](Node& root, const BannerShow& show) {
                                     Node& banner = root.AddChild(
                                         "banner",
                                         {kBannerLift.x + props::Inward(root, look.halfWidth), kBannerLift.y});
                                     // The rays go in before the art, so they turn behind it; as
                                     // siblings of the art, they also take no part in its PopIn.
                                     if (look.rays) {
                                         Node& rays = AddGlow(banner, "senquet/celebrations/rays").node();
                                         rays.Add<Turning>(kRaysTurn);
                                     }
                                     if (look.coins) kit::CoinBurst(banner, {0, 20}, 24).Play();
                                     Node& art = AddImage(banner, look.art).node();
                                     // Splits the band in two: the title is centred a quarter of
                                     // its width to the left, the sum a quarter to the right. For
                                     // one side, 260 wide, that is x = -65 and 65, in boxes 122
                                     // and 118 wide.
                                     const Vec2 half{look.bandSize.x / 2, 0};
                                     kit::Label(art, look.title, kit::Heading(30), look.band - half / 2,
                                                {look.bandSize.x / 2 - 8, look.bandSize.y - 10});
                                     AddText(art, FormatterUtils::ToStringNumber(show.amount), kit::Counter(38),
                                             look.band + half / 2, {look.bandSize.x / 2 - 12, look.bandSize.y - 8});
                                     kit::PopIn(art);
                                 }});
    }
}

void AddCover(Senquet& machine, CartelaSenquet& card) {
    Node& cover = AddCardSwitch(machine, card.node(), Rect::Around({}, kCardBody), 18);
    AddImage(cover, "senquet/cover");
    kit::Label(cover, "Toque para abrir", kit::Strong(24, Rgb(0x3b2206)), {0, -70}, {250, 32});
}

void AddCardSounds(CartelaSenquet& card) {
    Node& sounds = card.node().AddChild("sounds");
    const char* clips[] = {"senquet/prize/side", "senquet/prize/two_sides", "senquet/prize/three_sides",
                           "senquet/prize/full", "senquet/prize/jackpot"};
    for (int sound = 0; sound < CartelaSenquet::kSounds; ++sound) {
        // The prize index picks the clip, so kSounds must not exceed the length of the list above.
        card.sounds[static_cast<std::size_t>(sound)] = &sounds.Add<AudioSource>(clips[sound]);
    }
    card.sndCandidato = &sounds.Add<AudioSource>("senquet/one_short");
}

}  // namespace

Node& AddTrianglePicture(Node& parent, CellSet cells, Vec2 position, Vec2 pitch, Color lit, Color unlit) {
    Node& node = parent.AddChild("triangle", position);
    const TriangleGrid grid{pitch};
    for (int cell = 0; cell < grid.Count(); ++cell) {
        // A picture is one pixel smaller than the pitch both ways, which leaves a thin gap: a
        // pitch of 11x9 draws cells of 10x8.
        AddImage(node, "senquet/mini_cell", grid.Centre(cell), {pitch.x - 1, pitch.y - 1},
                 cells.Contains(cell) ? lit : unlit);
    }
    return node;
}

CartelaSenquet& AddCardFace(Node& parent, Vec2 position) {
    auto& card = AddImage(parent, "senquet/card", position).node().Add<CartelaSenquet>();
    Node& node = card.node();
    // The corners beside the apex hold the bet and the prize.
    // The word sits low enough in its plaque that an accent clears the rim.
    kit::Label(node, "APOSTA", Plain(Font::Heavy, 13, kSand), kBetPlace + kPlaqueWord, kPlaqueWordSize);
    card.capcn = &AddText(node, "", Plain(Font::Counter, 28, kGoldLeaf), kBetPlace + kPlaqueFigure, kPlaqueFigureSize);
    kit::Label(node, "PRÊMIO", Plain(Font::Heavy, 13, kSand), kPrizePlace + kPlaqueWord, kPlaqueWordSize);
    card.txtPremio =
        &AddText(node, "0", Plain(Font::Counter, 28, kit::kCream), kPrizePlace + kPlaqueFigure, kPlaqueFigureSize);

    const CellLook look{"senquet/cell", "senquet/cell_halo", 30, Plain(Font::Heavy, 13, Rgb(0x5a1d00)), -13, {0, 5}};
    // Cells are made and pushed in grid order, so pedras[i] is the cell that a CellSet calls i.
    for (int index = 0; index < kCardGrid.Count(); ++index) {
        PedraColor& pedra = AddColorCell(node, kGridCentre + kCardGrid.Centre(index), look);
        // Sandstone, lapis when its number is out, gold when it would win, turquoise in a prize.
        pedra.fundoColors = {kSand, kLapis, kGoldLeaf, kTurquoise};
        // One number colour for each background above, by the same index: white on lapis, dark on
        // the lighter three.
        pedra.numberColors = {Rgb(0x3b2206), kWhite, Rgb(0x3b2206), Rgb(0x062a2a)};
        card.pedras.push_back(&pedra);
    }
    return card;
}

}  // namespace senquet

void BuildSenquet(Node& scene) {
    using namespace senquet;
    Node& root = AddImage(scene, "senquet/backdrop").node();
    auto& machine = root.Add<Senquet>();
    machine.writeHelp = WriteHelp;
    AddImage(root, "senquet/cabinet");
    AddSounds(machine);
    AddPlate(machine);
    AddTrack(machine);
    AddLedge(machine);
    AddPayTable(machine);
    Node& cards = root.AddChild("cards");
    // The face comes first, since the other calls work on the card it returns. The cover goes on
    // last, so that it lies over what the card already holds.
    for (const Vec2 place : kCardPlaces) {
        CartelaSenquet& card = AddCardFace(cards, place);
        AddCardSounds(card);
        AddBanners(card);
        AddCover(machine, card);
    }
    AddMachineSettings(root, "senquet/settings", kSettingsPlace,
                       {"senquet/settings_button", "senquet/settings_button_pressed", 48});
    machine.textoGratis = &root.AddChild("textoGratis");
    machine.textoGratisFrom = {820, kLedgeY};
    machine.textoGratisTo = {0, kLedgeY};
    BuildButtonHUD(root);
}

}  // namespace vorandel
