// Ondessa's card: fifteen numbers on sea stones. Through the draw it only marks its numbers; after the draw, and after
// each extra ball, the machine lets it show what its seventeen patterns made, one after another, each with its overlay,
// its sound and its row of the card's pay column, the three biggest and the jackpot with a banner. The prizes are its
// rules', final before the show begins.
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "machines/common/mini_pattern.h"
#include "machines/common/pattern_card.h"

namespace vorandel {

class AnimadosOndira;
class AudioClip;
class AudioSource;
class Image;
class Text;

using MiniPremioOndira = MiniPattern;

// One cell's stone: hidden for a number not drawn, sea glass when marked, gold when part of a prize, blinking coral
// with the value it would win when it is one short.
class PedrasOndira final : public Component {
public:
    Text* txtNum = nullptr;
    Text* txtMelado = nullptr;
    Image* pedra = nullptr;
    std::array<Sprite, 3> cores;  // marked, done, blinking
    Vec2 meladoLift{0, 10};       // where the number moves to make room for the value

    void setNum(int n);
    void marca();
    void setMelado(std::string value);
    void setFeito();
    void normaliza();
    // Starts the blink afresh, so that all the near misses of a card blink together.
    void sync();

    bool melado() const { return melado_; }

private:
    void OnCreate() override;
    void pisca();

    Vec2 origin_;
    bool melado_ = false;
    bool cor1_ = false;
};

class CartelaOndira final : public PatternCard {
public:
    // The banner that each of these shows, with its seahorse.
    static constexpr int kBannerDuploTriangulo = 10;
    static constexpr int kBannerPerimetro = 11;
    static constexpr int kBannerBingo = 12;
    static constexpr int kBannerAcumulado = 13;
    static constexpr double kDoneCellSeconds = 0.02;
    static constexpr double kBeforeDone = 1;
    static constexpr Color kValue = Rgb(0xfdf6e3);
    static constexpr Color kValueWon = Rgb(0x2f6bff);

    CartelaOndira();

    Image* fundo = nullptr;
    std::vector<Sprite> fundos;  // ten, by bet
    std::vector<PedrasOndira*> pedras;
    std::vector<MiniPremioOndira*> miniPremio;  // the pay column's rows, by level
    std::vector<Text*> txtValores;              // their values, blue once won
    std::array<Node*, kPatternCount> linhas{};  // the overlays, by pattern; none of its own for the double line
    AnimadosOndira* animados = nullptr;
    AudioSource* sndCtl = nullptr;
    AudioSource* sndMelada = nullptr;
    Text* txtAposta = nullptr;
    Text* txtGanho = nullptr;

    void setNum(int index, int number) override;
    void setAposta(int bet) override;
    void Reset() override;
    void ShowRefresh(const CardReport& report) override;
    bool IsPlayingPremioAnimation() const override;
    void StopPremioAnimation() override;

    // The background that a bet shows, from `fundos`.
    static int FundoOf(int bet);
    // The sound of a prize, and of the banners' prizes.
    static AudioClip SoundOf(PatternId id, bool jackpot);
    // Its rules earned a bonus game.
    bool bonusPerimetro() const { return HasRules() && Rules().bonusPerimetro(); }
    bool bonusDTriangulo() const { return HasRules() && Rules().bonusDTriangulo(); }
    // Prizes still waiting for their turn to be shown.
    int PrizesToShow() const { return static_cast<int>(fila_.size()) + (showing_ ? 1 : 0); }
    bool ShowsOverlay(PatternId id) const;

private:
    struct Win {
        PatternId id;
        CellSet cells;
        bool jackpot;
    };

    void marca(int cell) override;
    void OnMade(const PatternRule& rule, CellSet cells) override;
    void OnNearMiss(const PatternRule& rule, int cell, int value) override;
    void OnChecked() override;

    Routine ShowWins();
    void Present(const Win& win, float seconds);
    Routine animaBloco(CellSet cells);
    void escondeLinhas();
    void ShowPrize();
    void LightRow(PatternId id, CellSet cells);

    std::deque<Win> fila_;
    bool showing_ = false;
};

}  // namespace vorandel
