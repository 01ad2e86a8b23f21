// The daily wheel's place in the lobby, its screen and its prize pop-up.

#include "engine/motion/tween.h"
#include "foundation/formatter_utils.h"
#include "foundation/kit/kit.h"
#include "foundation/sound_manager.h"
#include "lobby/rewards/pop_up_roleta.h"
#include "lobby/rewards/roleta_diaria.h"
#include "lobby/rewards/roleta_snd.h"
#include "lobby/rewards/roleta_spin.h"

namespace vorandel {
namespace {

constexpr Vec2 kWheelCentre{-236, 18};
constexpr float kSignX = 384;
// The radii are measured from the wheel's centre. This one places the pegs and, in BuildPointer,
// the pointer's tip as well, so that the two still meet if it is changed.
constexpr float kPegRadius = 268;
constexpr float kLampRadius = 305;
constexpr float kPointerRadius = 328;
constexpr int kLamps = 30;
// Lamps from one flare to the next while the wheel turns. It has to divide kLamps, or the pattern
// breaks where the ring closes: 30 / 5 gives 6 whole waves.
constexpr int kLampsInWave = 5;
// The angle, in degrees, at which a segment picture goes unscaled: that of a wheel of 15 segments,
// since 360 / 15 = 24.
constexpr float kDrawnSegmentAngle = 24;
constexpr const char* kSegmentPictures[] = {"daily/segment_red", "daily/segment_blue", "daily/segment_pink",
                                            "daily/segment_green", "daily/segment_violet"};
constexpr const char* kBannerFrames = "daily/banner_";

// Needs at least one prize: std::ranges::max has no defined result for an empty list.
int TopPrize() { return std::ranges::max(RoletaDiaria::RoletaPrizes()); }

// Returns the face without its frame, so that a caller can turn the face alone while the frame
// stands still.
Node& AddMiniWheel(Node& parent, Color tint) {
    constexpr Vec2 kAt{-104, 8};
    Node& face = AddImage(parent, "daily/mini_face", kAt, {}, tint).node();
    AddImage(parent, "daily/mini_frame", kAt, {}, tint);
    return face;
}

// A picture that reaches from the hub outwards.
Image& AddRadial(Node& parent, const Sprite& picture, float angle) {
    Image& image = AddImage(parent, picture);
    // With the pivot at the picture's inner end, the rotation swings it about the hub instead of
    // about its own middle.
    image.node().pivot.x = 0;
    image.node().rotation = angle;
    return image;
}

// The configuration decides how many segments there are, so each is narrowed to its share of the wheel.
Image& AddSegment(Node& parent, const Sprite& picture, float angle, int count) {
    // Half a segment's width at distance 1 from the hub, which is the tangent of half its angle.
    // For 20 segments the scale is tan 9 / tan 12, about 0.75; for 12 it is tan 15 / tan 12, about
    // 1.26. The tangent grows without bound towards 90 degrees, so the wheel needs more than two
    // segments.
    const auto halfWidth = [](float degrees) { return Direction(degrees / 2).y / Direction(degrees / 2).x; };
    Image& segment = AddRadial(parent, picture, angle);
    segment.node().scale.y = halfWidth(360.0f / static_cast<float>(count)) / halfWidth(kDrawnSegmentAngle);
    return segment;
}

void AddLabel(Node& labels, bool isTopPrize, int count) {
    // The type shrinks with the segment: 52 for 15 segments, 39 for 20. The text stays empty here,
    // as RoletaTexts::PlaceTexts fills in, turns and places the labels once the screen starts.
    // With the pivot at its right end, a label then reaches from there in towards the hub.
    const float size = 52 * (360.0f / static_cast<float>(count)) / kDrawnSegmentAngle;
    TextStyle style = isTopPrize ? kit::Counter(size * 1.1f) : kit::Strong(size);
    style.font = Font::Counter;
    style.minScale = 0.3f;
    AddText(labels, "", kit::Right(style), {}, {120, 0}).node().pivot.x = 1;
}

// Builds what turns, under Roleta, and beside it the mask, which doesn't turn. AngleOf adds the
// pointer's angle, so segment 0 starts out under the pointer; RoletaSpin counts on that when it
// turns segment k there.
void BuildFace(RoletaSpin& spin, Node& wheel) {
    spin.Roleta = &wheel.AddChild("Roleta");
    Node& segments = spin.Roleta->AddChild("segments");
    Node& spokes = spin.Roleta->AddChild("spokes");
    spin.roletaTexts = &spin.Roleta->AddChild("labels").Add<RoletaTexts>();
    spin.mascaraRoda = &wheel.AddChild("mascaraRoda");
    spin.mascaraRoda->SetActive(false);

    const std::vector<int>& prizes = RoletaDiaria::RoletaPrizes();
    const int count = static_cast<int>(prizes.size());
    for (int i = 0; i < count; ++i) {
        const bool isTopPrize = prizes[i] == TopPrize();
        const float angle = spin.roletaTexts->AngleOf(i, count);
        // The border with the segment before, half a share counter-clockwise of this one's middle.
        // With 15 segments, segment 0 is centred on 50 degrees, and its spoke and peg stand at 62.
        const float edge = angle + 180.0f / static_cast<float>(count);
        AddSegment(segments, isTopPrize ? "daily/segment_top" : kSegmentPictures[i % std::size(kSegmentPictures)],
                   angle, count);
        AddRadial(spokes, "daily/spoke", edge);
        AddImage(spokes, "daily/peg", Direction(edge) * kPegRadius).node().Add<Collider>(Collider::Shape::Circle);
        AddLabel(spin.roletaTexts->node(), isTopPrize, count);
        // The mask stands still, where the segments are before the spin.
        AddSegment(*spin.mascaraRoda, i == 0 ? "daily/segment_lit" : "daily/segment_shade", angle, count);
    }
}

Animator& AddLamps(Node& wheel) {
    Node& ring = wheel.AddChild("lamps");
    std::vector<Image*> lamps;
    for (int i = 0; i < kLamps; ++i) {
        lamps.push_back(&AddImage(ring, "daily/lamp", Direction(360.0f * i / kLamps) * kLampRadius));
    }
    // Each lamp flares up and dies away, `lag` of a round after its neighbour.
    const auto wave = [lamps](float seconds, float lag) {
        return Animator::State{.length = seconds, .loop = true, .pose = [lamps, lag](float progress) {
                                   for (int i = 0; i < kLamps; ++i) {
                                       // Subtracting the floor leaves the fraction, below zero
                                       // too: with a lag of 0.2, lamp 1 at progress 0 has age
                                       // -0.2, hence 0.8, and an alpha of 0.26. The factor 1.3
                                       // keeps a lamp at full alpha for about the first 23% of its
                                       // round.
                                       const float age = progress - lag * static_cast<float>(i);
                                       lamps[i]->color.a = Clamp01(1.3f * (1 - (age - std::floor(age))));
                                   }
                               }};
    };
    // A lag of half a round makes neighbours alternate, a fifth of a round sends flares along the
    // ring, and no lag flashes all lamps together. RoletaSpin plays "spinning" and "won" by name.
    return ring.Add<Animator>()
        .AddState("ready", wave(1.4f, 0.5f))
        .AddState("spinning", wave(0.4f, 1.0f / kLampsInWave))
        .AddState("won", wave(0.4f, 0));
}

// Reads the angle from spin.roletaTexts, so BuildFace has to run first.
void BuildPointer(RoletaSpin& spin, Node& wheel) {
    const float angle = spin.roletaTexts->offsetAngle;
    Node& mount = wheel.AddChild("mount", Direction(angle) * kPointerRadius);
    // Points the mount's own upward axis away from the hub: at 50 degrees it is turned by -40. The
    // tip's offset of 268 - 328 = -60 then leads back in to the ring of pegs.
    mount.rotation = angle - 90;
    spin.ponteiro = &mount.AddChild("ponteiro");
    AddImage(*spin.ponteiro, "daily/pointer", {0, -18});

    // On the mount, which the pegs don't push out of their own way.
    Node& tip = mount.AddChild("mola", {0, kPegRadius - kPointerRadius}, {24, 20});
    spin.mola = &tip.Add<Collider>();
    // Off until a spin starts and off again once it stops, so that the ticks belong to the spin
    // alone.
    spin.mola->SetEnabled(false);
    // RoletaSnd looks up the Collider on its node as it is created, so the collider has to be
    // there already.
    auto& ticker = tip.Add<RoletaSnd>();
    ticker.sndRol = &tip.Add<AudioSource>();
    ticker.roleta = "daily/peg";
    spin.sparks = &kit::CoinBurst(wheel, mount.position, 36);
    spin.sparks->style.speed = {200, 520};
    spin.sparks->style.direction = {-20, 80};
}

void BuildWheel(RoletaSpin& spin, Node& ui) {
    Node& wheel = ui.AddChild("wheel", kWheelCentre);
    AddImage(wheel, "daily/stand");
    BuildFace(spin, wheel);
    AddImage(wheel, "daily/rim");
    spin.lamps = &AddLamps(wheel);
    AddImage(wheel, "daily/hub");
    kit::Sparkles(wheel, {}, Uniform(130), 2);
    BuildPointer(spin, wheel);
}

void BuildSign(RoletaSpin& spin, Node& ui) {
    Node& sign = AddImage(ui, "daily/sign", {kSignX, 196}).node();
    kit::Label(sign, "Roleta da Sorte", kit::Script(64), {0, -26}, {366, 90});
    kit::Sparkles(sign, {}, {420, 190}, 4);

    kit::Label(ui, "Ganhe até", kit::Strong(32), {kSignX, 36}, {380, 44});
    kit::CoinAmount(ui, {kSignX, -36}, {400, 92}).text = FormatterUtils::ToStringNumber(TopPrize());
    spin.spinButton = &kit::Button(ui, "spinButton", "GIRAR!", {.at = {kSignX, -166}, .size = {320, 104}});
    kit::Pulse(spin.spinButton->node());
}

// Loads the pop-up's banner while the wheel turns, so that none of its frames is missed.
void PreloadBanner(Node& ui) { ui.AddChild("preloader").Add<FramePreloader>().Add(NumberedFrames(kBannerFrames)); }

AudioSource& AddSoundOnShow(Node& node, AudioClip clip) {
    auto& sound = node.Add<AudioSource>(clip);
    sound.playOnEnable = true;
    return sound;
}

}  // namespace

// The countdown and the button share one place, and RoletaDiaria::SetSpinVisible shows one of them
// at a time.
void BuildRoletaDiaria(Node& root) {
    auto& widget = root.Add<RoletaDiaria>();
    widget.timer = &root.AddChild("timer");
    Node& meter = AddImage(*widget.timer, "lobby/meter", {36, -14}, {232, 52}).node();
    widget.timeText = &AddText(meter, "", kit::Counter(38), {14, 0}, {160, 44});
    kit::Label(*widget.timer, "Próximo giro", kit::Strong(20), {50, 28}, {180, 0});
    AddMiniWheel(*widget.timer, Rgb(0xb4a8c8));

    // The little wheel is part of the button.
    widget.collect = &AddButton(root, "collect", Sprite(), {}, {320, 104});
    Node& button = widget.collect->node();
    widget.collect->image = &AddImage(button, "kit/button_green", {40, -2}, {232, 76});
    widget.collect->pressedSprite = "kit/button_green_pressed";
    kit::Label(button, "GIRAR!", kit::Strong(34, Rgb(0x0d5a16)), {50, 1}, {170, 48});
    tween::RotateTo(AddMiniWheel(button, kWhite), 360, {.time = 5, .loop = tween::Loop::Repeat});
    kit::Sparkles(button, {}, {300, 90}, 5);
    // Hidden until ShowTimeLeft has found that the wait is over.
    button.SetActive(false);
}

void BuildRoletaSpin(Node& root) {
    auto& spin = root.Add<RoletaSpin>();
    Node& ui = spin.BuildRoot(ScreenLayer::PopUp);
    AddImage(ui, "daily/fair");
    kit::Sparkles(ui, {0, 120}, {1280, 460}, 8);
    BuildSign(spin, ui);
    BuildWheel(spin, ui);
    AddImage(ui, "kit/coins_3", {-548, -272}, {204, 170});
    AddImage(ui, "kit/coins_6", {96, -264}, {222, 185});
    PreloadBanner(ui);

    spin.backgroundMusic = &root.Add<AudioSource>("daily/music", true);
    SoundManager::RegisterMusic(*spin.backgroundMusic);
    spin.sons.roll = &root.Add<AudioSource>("daily/roll");
    spin.sons.halt = &root.Add<AudioSource>("daily/halt");
    spin.sndStop = &root.Add<AudioSource>("daily/flash");
}

void BuildPopUpRoleta(Node& root) {
    auto& popup = root.Add<PopUpRoleta>();
    Node& ui = popup.BuildRoot(ScreenLayer::PopUp);
    AddImage(ui, "daily/fair", {}, {}, Rgb(0x7c6c9c));
    AddSoundOnShow(ui, "daily/prize");
    kit::Rays(ui, {0, 90}, 820);
    kit::Confetti(ui, 3).style.playOnEnable = true;
    ParticleSystem& fountain = kit::CoinBurst(ui, {0, 60}, 40);
    fountain.style.rate = 30;
    fountain.style.duration = 2;
    fountain.style.playOnEnable = true;

    popup.bigWinAnimation = NumberedFrames(kBannerFrames);
    Image& banner = AddImage(ui, popup.bigWinAnimation.front(), {0, 140});
    popup.bigWin = &banner.node().Add<Flipbook>(banner);
    Node& cheer = kit::Label(banner.node(), "Você ganhou!", kit::Script(80), {0, -112}, {500, 104}).node();
    tween::ScaleFrom(cheer, {}, {.time = 0.4f, .delay = 0.3f, .ease = Ease::OutBack});

    popup.txtGanho = &AddText(ui, "", kit::Counter(150), {0, -132}, {460, 160});
    // What hangs on this node comes and goes with it: PopUpRoleta keeps it inactive for the first
    // two seconds, so the win sound, the sparkles and the coins wait until then.
    Node& amount = popup.txtGanho->node();
    AddSoundOnShow(amount, "shared/win2");
    kit::PopIn(amount);
    kit::Sparkles(amount, {}, {420, 150}, 10);
    for (const float side : {-1.0f, 1.0f}) AddImage(amount, "kit/coins_3", {side * 320, 0}, {204, 170});
    popup.collectButton = &kit::Button(ui, "collectButton", "Coletar", {.at = {0, -272}, .size = {300, 88}});
    kit::Pulse(popup.collectButton->node());
}

}  // namespace vorandel
