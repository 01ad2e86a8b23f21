/*
 * Builds each display as a tree of nodes, adds its component and fills in the component's pointers
 * to the parts. Where a part has several looks, AddStatePoses gives it an animator, so that a
 * component changes the look by setting the integer "state" and needs no knowledge of pictures,
 * colours or places. The constants hold the measures, mostly as offsets from the centre of the
 * parent display.
 */
#include "machines/legacy/farvelum3/farvelum3_legacy_layout.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/layout.h"
#include "foundation/kit/style.h"
#include "machines/legacy/farvelum3/baralho.h"
#include "machines/legacy/farvelum3/letras.h"
#include "machines/legacy/farvelum3/mini_premio_farvelum3.h"
#include "machines/legacy/farvelum3/particulas.h"
#include "machines/legacy/farvelum3/pos_premio_farvelum3.h"

namespace vorandel::farvelum3_legacy {
namespace {

// Puts a name in the machine's own picture folder; names that begin with "kit/" are passed without
// it.
std::string Art(std::string_view name) { return fmt::format("farvelum3/{}", name); }

// An animator whose integer parameter "state" holds one of `count` poses, each named after its value.
Animator& AddStatePoses(Node& node, int count, const std::function<void(int state)>& pose) {
    auto& animator = node.Add<Animator>();
    for (int state = 0; state < count; ++state) {
        const std::string name = std::to_string(state);
        // Each state keeps its own copy of the pose and its number, so both outlast this call. The
        // poses below hold references to the node or picture that carries the animator, so they
        // must not be used after it is gone.
        animator.AddState(name, {.pose = [pose, state](float) { pose(state); }});
        animator.When("state", state, name);
    }
    return animator;
}

// The strip's seats, 36 apart across the panel.
constexpr char kWord[] = "FARVELUM";
constexpr float kSeatPitch = 36;
// Half of the seven gaps between eight seats, 7 * 36 / 2 = 126, to the left, so the word is
// centred and its last seat is at 126.
constexpr float kFirstSeat = -126;
constexpr Vec2 kSeat{32, 36};

// The mini card: 25 cells in five columns.
constexpr float kMiniPitch = 26;
constexpr Vec2 kMiniCell{22, 22};
constexpr Color kMiniRest = Rgb(0x3b2566);
constexpr Color kMiniMarked = Rgb(0xffd75e);
constexpr Color kMiniBlack = Rgb(0x120a1e);
// The near misses' colours by code from 2 (grey) to 9 (blue); 3, pink, stands for marked instead.
constexpr std::array<Color, 8> kNearColours = {Rgb(0xb6b4b2), Rgb(0xff10ff), Rgb(0x980ef4), Rgb(0xff0606),
                                               Rgb(0xffb00c), Rgb(0x13ef0f), Rgb(0xf3f006), Rgb(0x0f85fd)};

Color MiniColour(int state) {
    switch (state) {
        case MiniPremioFarvelum3::kNormal: return kMiniRest;
        case MiniPremioFarvelum3::kMarcado: return kMiniMarked;
        case 1: return kMiniBlack;
        // Fits codes 2 to 9 only: 4 reads entry 2 and 9 reads entry 7, the last one. A new code
        // needs a case above or another colour in the table.
        default: return kNearColours[state - 2];
    }
}

// States run from 0 to 9, which keeps MiniColour inside its table.
constexpr int kMiniStates = 10;

// The prize panel: three slots over the plate.
constexpr Vec2 kPanel{300, 96};
constexpr Vec2 kSlotSize{48, 48};
constexpr float kSlotPitch = 58;
constexpr Vec2 kValuePlace{0, -34};

std::string PrizePicture(int state) {
    // State 12 gives mini_letter_0 and state 19 gives mini_letter_7. State 6 borrows the first
    // letter's picture too, so it looks the same as state 12.
    if (state >= kFirstLetterPrize) return Art(fmt::format("mini_letter_{}", state - kFirstLetterPrize));
    if (state == 6) return Art("mini_letter_0");
    return Art(fmt::format("mini_{}", state));
}

constexpr Vec2 kCardSize{120, 160};
constexpr Vec2 kFaceSize{112, 112};

}  // namespace

Letras& AddLetras(Node& parent, Vec2 at) {
    Node& node = AddImage(parent, Art("letters_panel"), at).node();
    node.name = "Letras";
    auto& letras = node.Add<Letras>();
    // The glow that stands behind the current letter.
    Node& glow = AddGlow(node, "kit/glow", {kFirstSeat, 0}, Uniform(52), kit::kGold).node();
    // One glow serves the whole strip: a state only moves it along. Letter 3 puts it at -126 + 3 *
    // 36 = -18, behind that letter's text.
    letras.Letra = &AddStatePoses(glow, Letras::kLetters, [&glow](int letter) {
        glow.position.x = kFirstSeat + kSeatPitch * static_cast<float>(letter);
    });
    for (int l = 0; l < Letras::kLetters; ++l) {
        TextStyle look = kit::Strong(28);
        look.color = kit::kCream;
        // The index picks both the character and the seat, so kLetters must not pass the eight
        // letters of kWord.
        letras.letra[l] =
            &AddText(node, std::string(1, kWord[l]), look, {kFirstSeat + kSeatPitch * static_cast<float>(l), 0}, kSeat);
    }
    // The style is huge because Letras works the copy at tiny scales: 1200 at 0.05 comes out at
    // 60. It starts empty and at the scale that Letras uses to hide it.
    Text& copy = AddText(node, "", kit::Heading(1200), {0, -60});
    copy.node().name = "efeito";
    copy.node().scale = Uniform(0.001f);
    letras.efeito = &copy.node();
    return letras;
}

MiniPremioFarvelum3& AddMiniPremio(Node& parent, Vec2 at) {
    // Five cells of 26 and 36 more make 166, which leaves a rim of 18 on each side of the grid.
    Image& frame = AddImage(parent, "kit/panel", at, Uniform(5 * kMiniPitch + 36));
    frame.borderScale = 0.5f;
    Node& node = frame.node();
    node.name = "MiniPremioFarvelum3";
    auto& mini = node.Add<MiniPremioFarvelum3>();
    for (int cell = 0; cell < MiniPremioFarvelum3::kCells; ++cell) {
        // Cells are numbered down the columns, top to bottom. Cell 7 is column 1, row 2, and so
        // sits at (-26, 0); cell 12 is the middle one at (0, 0), where the mascot goes.
        const int column = cell / 5;
        const int row = cell % 5;
        const Vec2 place{kMiniPitch * static_cast<float>(column - 2), kMiniPitch * static_cast<float>(2 - row)};
        Image& picture = AddImage(node, Art("mini_cell"), place, kMiniCell, kMiniRest);
        picture.node().name = fmt::format("corFundo{}", cell);
        // The component keeps the animator, not the picture, and recolours a cell by its state.
        mini.corFundo[cell] =
            &AddStatePoses(picture.node(), kMiniStates, [&picture](int state) { picture.color = MiniColour(state); });
    }
    // The free centre wears the mascot.
    AddImage(node, Art("centre_a"), {}, {kMiniCell.x + 4, kMiniCell.y * 0.8f + 4});
    return mini;
}

PosPremioFarvelum3& AddPosPremio(Node& parent, Vec2 at) {
    Node& node = parent.AddChild("PosPremioFarvelum3", at, kPanel);
    auto& panel = node.Add<PosPremioFarvelum3>();
    panel.rend = &AddImage(node, "kit/panel", {}, kPanel, kClear);
    AddImage(node, Art("near_total"), kValuePlace);
    for (int slot = 0; slot < PosPremioFarvelum3::kSlots; ++slot) {
        // The slots stand at -58, 0 and 58, raised by 14 to leave room for the value below.
        Image& picture = AddImage(node, Art("mini_0"), {kSlotPitch * static_cast<float>(slot - 1), 14}, kSlotSize);
        picture.node().name = fmt::format("pos{}", slot);
        AddStatePoses(picture.node(), kPrizeStates, [&picture](int state) { picture.sprite = PrizePicture(state); });
        // The panel is handed the node; the animator with the slot's twenty states is a component
        // on that same node.
        panel.pos[slot] = &picture.node();
    }
    TextStyle look = kit::Counter(30);
    look.bottomColor.reset();
    panel.txtValor = &AddText(node, "", look, kValuePlace + Vec2{14, 0}, {136, 36});
    panel.txtValor->node().name = "txtValor";
    return panel;
}

baralho& AddBaralho(Node& parent, Vec2 at) {
    Node& node = parent.AddChild("baralho", at, kCardSize);
    auto& card = node.Add<baralho>();
    AddImage(node, "kit/card", {}, kCardSize);
    card.cartaBg = &AddImage(node, Art("peek_mask"), {}, kCardSize - Vec2{12, 12});
    card.cartaBg->node().name = "cartaBg";
    card.Carta = &AddImage(node, Art("letter_big_0"), {}, kFaceSize);
    card.Carta->node().name = "Carta";
    // Deck order is letter order, so setValor(3, ...) picks letter_big_3.
    for (int l = 0; l < Letras::kLetters; ++l) card.Baralho.emplace_back(Art(fmt::format("letter_big_{}", l)));
    // Comes after both sides are set, since it skips a side that is still null. It hides the face,
    // so the card starts with its back up.
    card.reseta();
    return card;
}

Particulas& AddParticulas(Node& parent) {
    Node& node = parent.AddChild("Particulas");
    auto& particles = node.Add<Particulas>();
    particles.mover = true;
    // Stores a recipe, not an effect: the particle system is made when the function is called with
    // a node. It captures nothing, so it may be kept after this builder returns.
    particles.pCoins = [](Node& made) {
        made.Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/coin"},
                                               .burst = 14,
                                               .rate = 30,
                                               .area = {30, 30},
                                               .life = {0.6f, 1.0f},
                                               .size = {22, 34},
                                               .speed = {30, 90},
                                               .flip = {0.8f, 2},
                                               .playOnEnable = true});
    };
    particles.pXp = [](Node& made) {
        made.Add<ParticleSystem>(ParticleStyle{.sprites = {"kit/sparkle"},
                                               .colors = {kit::kCream, kit::kLilac},
                                               .additive = true,
                                               .burst = 18,
                                               .rate = 40,
                                               .area = {30, 30},
                                               .life = {0.5f, 0.9f},
                                               .size = {16, 30},
                                               .speed = {20, 70},
                                               .spin = {-120, 120},
                                               .playOnEnable = true});
    };
    return particles;
}

}  // namespace vorandel::farvelum3_legacy
