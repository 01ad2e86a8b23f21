// The three-line card of Tessaron and Corimba, as the player sees it: it shows what its `LinesRules` report, ball by
// ball, on cells that tell their state by colour, on the pay table's three rows and with the prizes' sounds and
// pauses. A machine's own card derives from it for its look.
#pragma once

#include <array>
#include <vector>

#include "bingo/cartela.h"
#include "bingo/rules/lines_rules.h"
#include "engine/core/color.h"
#include "machines/common/prize_banners.h"

namespace vorandel {

class AudioSource;
class CountBadge;
class Image;
class MiniPattern;
class PedraColor;
class Text;

class LinesCard : public Cartela {
public:
    static constexpr int kRows = 3;  // of the pay table: line, double, full card

    std::vector<PedraColor*> pedras;
    std::array<MiniPattern*, kRows> miniPremio{};  // this card's blinking cells on each row of the pay table
    std::array<CountBadge*, kRows> badges{};       // shared by the cards
    // Line, double, full card, and the jackpot, whose clip only sets its pause.
    std::array<AudioSource*, 4> sndPremios{};
    AudioSource* sndCandidato = nullptr;  // a cell becomes one short
    Text* capcn = nullptr;                // the bet
    Text* txtPremio = nullptr;
    Image* frame = nullptr;                // its colour tells the bet
    std::array<Color, 10> frameColours{};  // of the machine, from the smallest bets to the biggest
    // The double's banner and the full card's, which also shows the jackpot. Until a machine gives them, the card's
    // pause, lights and sound are the show.
    PrizeBanners banners;

    void BindRules(CardRules& rules) override;
    const LinesRules& Rules() const { return static_cast<const LinesRules&>(Cartela::Rules()); }

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void check(const CardReport& report) override;
    void ShowRefresh(const CardReport& report) override;
    void Reset() override;
    // The banners stop them when they end.
    void StopPremioSounds();
    // Until a banner shows it, a prize of `ShowPremio` is celebrated by the card's pause and its clip, which the player
    // may stop as well.
    bool IsPlayingPremioAnimation() const override {
        return Cartela::IsPlayingPremioAnimation() || (celebrating_ && inPause());
    }
    void StopPremioAnimation() override;
    // The last ball marked a new cell after the draw's thirtieth.
    bool e_match() const { return match_e_; }

protected:
    // A prize with a banner of its own: 1 the double, 2 the full card, 3 the jackpot. Pauses the card for its clip.
    virtual void ShowPremio(int code);
    // Lights a made pattern's cells; `code` is its row of the pay table.
    void ligaBloco(CellSet cells, int code);
    // The number in a cell of a made pattern pulses.
    virtual Routine animaBloco(CellSet cells);

private:
    Color FrameColour(int bet) const;
    void Show(const CardReport& report);
    void pisca(int cell, int tier, int value);
    void OnMade(LinesPattern pattern, CellSet cells);

    CellSet vm_;  // flagged one short
    bool celebrating_ = false;
    bool match_e_ = false;
};

}  // namespace vorandel
