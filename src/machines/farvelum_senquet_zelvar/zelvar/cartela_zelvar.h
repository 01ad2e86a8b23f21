// Zelvar's card. It shows what its rules report: marks, near misses on its cells and on the twelve mini patterns of
// the pay table, the outline of each pattern made, the small prizes' sounds and the door banner of the big ones. A
// card one number short of its full card sounds its alarm until the table is cleared, even once it is full.
#pragma once

#include <vector>

#include "engine/draw/sprite.h"
#include "machines/common/color_card.h"
#include "machines/common/prize_banners.h"

namespace vorandel {

class AudioSource;
class Image;

class CartelaZelvar final : public ColorCard {
public:
    // The banners' codes, by the card's prizes.
    static constexpr int kBannerM = 6;
    static constexpr int kBannerW = 7;
    static constexpr int kBannerDupla = 8;
    static constexpr int kBannerMira = 9;
    static constexpr int kBannerDuploTriangulo = 10;
    static constexpr int kBannerPerimetro = 11;
    static constexpr int kBannerBingo = 12;
    static constexpr int kBannerAcumulado = 13;
    static constexpr float kSmallPrizePause = 1;

    CartelaZelvar() : ColorCard(kZelvarCard) {}

    Image* fundo = nullptr;
    std::vector<Sprite> fundos;        // by bet, as `FundoOf` picks
    AudioSource* sndMelada = nullptr;  // one short of the full card
    PrizeBanners banners;              // by code

    void setAposta(int bet) override;
    void Reset() override;
    void StopPremioAnimation() override;
    // The card has made its mira in this game, which earns free plays at the next clear.
    bool saiu2X() const { return HasRules() && Rules().FreePlaysWon() > 0; }

    // The background of a bet.
    static int FundoOf(int bet);
    // The banner of a prize, or -1 for one that has none.
    static int BannerOf(PatternId id, bool jackpot);
    // The sound of a prize, under the machine's "prize" folder.
    static const char* SoundOf(PatternId id, bool jackpot);
    static PatternId PrizeOfBanner(int code);

private:
    void OnMade(const PatternRule& rule, CellSet cells) override;
    void OnNearMiss(const PatternRule& rule, int cell, int value) override;
    void OnChecked() override;
    void ShowPremio(int code) override;

    void Outline(const PatternRule& rule);
};

}  // namespace vorandel
