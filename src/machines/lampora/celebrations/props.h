// The celebrations' layouts, and the props that several of them are built from.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/layout.h"
#include "machines/common/celebration_kit.h"

namespace vorandel {

struct CelebrationPrize {
    int level;
    AudioClip sound;
    int jackpot;
};

void BuildLinhaDupla(Node& root, const CelebrationPrize& prize);
void BuildLinhaMira(Node& root, const CelebrationPrize& prize);
void BuildLinhaAlmost(Node& root, const CelebrationPrize& prize);
void BuildLinhaPerimetro(Node& root, const CelebrationPrize& prize);
void BuildLinhaBingo(Node& root, const CelebrationPrize& prize);

namespace props {

inline constexpr Color kMagenta = Rgb(0xff2fb9);
inline constexpr Color kCyan = Rgb(0x22e6ff);
inline constexpr Color kYellow = Rgb(0xffe14a);
inline constexpr Color kNeonGreen = Rgb(0x3dff9a);

inline constexpr Vec2 kStageSize{380, 226};  // a card
inline constexpr Vec2 kAboveStage{0, kStageSize.y};
// The cell's place in a 5x3 grid of that pitch; the usual one fills the stage.
constexpr Vec2 CellPlace(int cell, Vec2 pitch = {73, 72}) {
    return Vec2{static_cast<float>(cell / 3 - 2), static_cast<float>(1 - cell % 3)} * pitch;
}

// One of the celebrations' own pictures or sounds.
Sprite Art(std::string_view name);
AudioSource& Sound(Node& owner, std::string_view name);
// "750x"
std::string Multiplier(int level);

// A window onto the card, behind which panels slide, in a spotlight that lasts as long as the prize sound.
Node& Stage(Node& root, const CelebrationPrize& prize, Color halo);

// A hidden flash and shock wave, as wide as `size` at scale 1.
Node& Blast(Node& parent, Color color, float size, Vec2 at = {});
// Sparks left behind by the node.
ParticleSystem& Trail(Node& node, Color color, float size);
// A fountain of coins, which waits for `Play`.
ParticleSystem& CoinPrize(Node& root, Vec2 at);
// A larger one that rises from behind the stage, so that it hides no words.
ParticleSystem& CoinsBehindStage(Node& root);
// A star with a trail.
void BuildShine(Node& node, Color color);

// Gives the node a first state in which it can't be seen, and a state in which it springs up with a flash.
Animator& AnimateTile(Node& node, Image& face, std::string offState, std::string onState);

std::vector<Node*> Markers(Node& parent, const std::vector<Vec2>& places);

// Pinball parts, at the size of a table that covers a card.

Node& Pinball(Node& table, Vec2 at);
// Whatever is added to a bumper stands on its cap.
Node& Bumper(Node& parent, Vec2 at, float pitch);
// `side` is -1 on the left and 1 on the right.
Node& Flipper(Node& table, float side);
Node& Sling(Node& table, float side);

// A leg of a pinball's run ends at a free place, or on touching a part.
struct Stop {
    Stop(Vec2 free) : place(free) {}
    Stop(Node& struck) : part(&struck) {}

    Vec2 place;
    Node* part = nullptr;
};
// A marker for each stop. A part gets the numbers of its markers in its name, which is what sends the ball on.
std::vector<Node*> Route(Node& table, const std::vector<Stop>& stops);

}  // namespace props
}  // namespace vorandel
