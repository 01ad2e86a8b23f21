// Farvelum2's card: sixteen patterns in twelve tiers, as its rules report them. Each pattern made lights its overlay on
// the card (putting out those of the patterns that it voids), plays its sound and holds the draw: a second for the
// small tiers, the sound's length for the big ones. The full card ends every pause at once, and shows its glow alone.
// Near misses blink on the cells with what they would pay, and yellow on the tier's mini pattern in the pay table.
#pragma once

#include "bingo/pedra_color.h"
#include "machines/common/color_card.h"
#include "machines/common/mini_pattern.h"

namespace vorandel {

class Text;

using PedrasFarvelum = PedraColor;
using MiniPremioFarvelum2 = MiniPattern;

class CartelaFarvelum final : public ColorCard {
public:
    // Prizes of this tier and below hold the draw this long; bigger ones as long as their sound.
    static constexpr int kHighestSmallTier = 6;
    static constexpr float kSmallPrizePause = 1;

    CartelaFarvelum() : ColorCard(kFarvelum2Card) {}

    // On the full card's overlay: what it won, and whether as the jackpot.
    Text* txtBingo = nullptr;
    Text* txtBingoValor = nullptr;

    void Reset() override;
    bool IsPlayingPremioAnimation() const override;
    void StopPremioAnimation() override;

    // The sound of a prize, under the machine's "prize" folder.
    static const char* SoundOf(PatternId id);
    // How long a prize holds the draw.
    static float PauseOf(PatternId id);

private:
    void OnMade(const PatternRule& rule, CellSet cells) override;

    const char* playing_ = nullptr;  // the prize sound on show
};

}  // namespace vorandel
