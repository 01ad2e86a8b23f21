// LamporaMobile's card, a game cartridge in the colour of its bet. A prize outlines its pattern and plays a tune, which
// holds the draw and is all the celebration there is to stop.
#pragma once

#include <array>

#include "bingo/pedra_color.h"
#include "machines/common/color_card.h"

namespace vorandel {

class AudioClip;
class AudioSource;
class ParticleSystem;

using PedraLamporaMobile = PedraColor;
using MiniPremioLamporaMobile = MiniPattern;

class CartelaLamporaMobile final : public ColorCard {
public:
    CartelaLamporaMobile() : ColorCard(kLamporaMobileCard) {}

    std::array<Node*, kPatternCount> linhas{};  // the outlines, by PatternId; the double line shows those of its lines
    AudioSource* sndCtl = nullptr;
    ParticleSystem* stars = nullptr;
    // For the big prizes.
    Node* banner = nullptr;
    Text* txtBanner = nullptr;
    Text* txtBannerAmount = nullptr;
    ParticleSystem* coins = nullptr;

    void setAposta(int bet) override;
    void Reset() override;
    bool IsPlayingPremioAnimation() const override;
    void StopPremioAnimation() override;

private:
    void OnUpdate() override;
    void marca(int cell) override;
    void OnMade(const PatternRule& rule, CellSet cells) override;

    void playSnd(const AudioClip& snd);
    void LightPayingTiles();
    void ShowLinhas(PatternId id, CellSet cells);
    void escondeLinhas();
    void showLinhasBingo();
    void SetLinhas(PatternSet patterns, bool shown);
    void Cheer(const PatternRule& rule, bool jackpot, float seconds);
    Routine animaBloco(CellSet cells);
    void ScaleCells(CellSet cells, float scale);

    PatternId onBanner_{};
};

}  // namespace vorandel
