// The short shows with which a Lampora card celebrates its big prizes. Each starts when it is built and removes itself
// when it is over. All that it makes lies under its root, so destroying the root stops it cleanly at any moment.
#pragma once

#include <string_view>

namespace vorandel {

class Cartela;
class Node;

// Levels 10 to 14 are the card's own: the double line, Mira, Almost, Perimetro and the full card.
inline constexpr int kFirstCelebratedLevel = 10;
inline constexpr int kFullCardLevel = 14;
inline constexpr int kJackpotLevel = 15;

// The prize sound, which lasts as long as the celebration. That of a full card or a jackpot must be playing already;
// the other celebrations play theirs.
std::string_view CelebrationSound(int level);

// Starts the celebration in front of the card and its siblings: over the card, or for a full card over the whole
// cabinet. It becomes the card's celebration on show, in place of one still running. `jackpot` is the amount that the
// jackpot's sign shows.
Node& ShowCelebration(int level, Cartela& card, int jackpot = 0);

}  // namespace vorandel
