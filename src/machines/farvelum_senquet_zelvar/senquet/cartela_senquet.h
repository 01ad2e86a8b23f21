// One of Senquet's four triangular cards: fifteen cells in rows of one to five from the apex. It shows what its
// `TriangleRules` report, ball by ball: a side alone, two sides, the three sides of the border and the full card, or
// the jackpot in its place, each with its sound and the pause that holds the draw, and the cells one number short,
// which blink with what they would win.
#pragma once

#include <array>
#include <vector>

#include "bingo/cartela.h"
#include "bingo/rules/triangle_rules.h"
#include "machines/common/prize_banners.h"

namespace vorandel {

class AudioSource;
class PedraColor;
class Text;

class CartelaSenquet final : public Cartela {
public:
    // The prizes' sounds, in this order; the clips of two sides, three sides, the full card and the jackpot set their
    // pauses.
    enum Sound { Lado, DoisLados, TresLados, Bingo, Acumulado, kSounds };
    static constexpr float kSidePause = 1;  // seconds

    CartelaSenquet() : Cartela(CartelaType::Piramide) {}

    std::vector<PedraColor*> pedras;  // by cell, row by row from the apex
    std::array<AudioSource*, kSounds> sounds{};
    AudioSource* sndCandidato = nullptr;  // a cell becomes one short
    Text* capcn = nullptr;                // the bet
    Text* txtPremio = nullptr;
    // By Sound: each prize's banner, which lasts as long as the prize holds the draw.
    PrizeBanners banners;

    void BindRules(CardRules& rules) override;
    const TriangleRules& Rules() const { return static_cast<const TriangleRules&>(Cartela::Rules()); }

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void check(const CardReport& report) override;
    void ShowRefresh(const CardReport& report) override;
    void Reset() override;
    bool IsPlayingPremioAnimation() const override;
    void StopPremioAnimation() override;
    // The last ball marked a new cell after the thirtieth.
    bool e_match() const { return match_e_; }
    // The seconds that a prize holds the draw.
    float PauseOf(Sound prize) const;

private:
    void Show(const CardReport& report);
    void pisca(int cell, int value);
    void OnMade(TrianglePattern pattern, CellSet cells);
    void ligaBloco(CellSet cells);
    void Celebrate(Sound prize);
    void ShowPrizeBanner(Sound prize);
    void StopSounds();

    CellSet vm_;  // flagged one short
    bool celebrating_ = false;
    bool match_e_ = false;
};

}  // namespace vorandel
