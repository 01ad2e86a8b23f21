// One tier's mini prize table beside a Farvelum3 card: the tier's pattern is its picture, and over it the cells that
// are near wins of the tier blink, each in the colour of the first near win that it had in the game.
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;

class MiniPremioFrv3 final : public Component {
public:
    static constexpr double kBlinkSeconds = 0.5;
    // The near-win colours, by colour code - 2: grey, pink, purple, red, orange, green, yellow, blue.
    static constexpr std::array<Color, 8> cores = {Rgb(0xb6b4b2), Rgb(0xff10ff), Rgb(0x980ef4), Rgb(0xff0606),
                                                   Rgb(0xffb00c), Rgb(0x13ef0f), Rgb(0xf3f006), Rgb(0x0f85fd)};

    std::vector<Image*> pedras;  // 25, in the card's cell order

    void fullReset();
    void sync();
    void setMelada(int cell, int code);
    void setFeito(int cell);

    bool IsBlinking(int cell) const { return piscando_.at(static_cast<std::size_t>(cell)); }
    Color ColourOf(int cell) const { return melCor_.at(static_cast<std::size_t>(cell)); }

private:
    void OnStart() override;
    void pisca();
    void Blink();

    std::array<bool, 25> piscando_{};
    std::array<Color, 25> melCor_{};
    bool c1_ = false;
};

// A tier's border, which pulses while the tier is made: it fades out and in by a tenth a frame.
class FadeBorda final : public Component {
public:
    void sync();
    float Alpha() const { return fade_.a; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    Color fade_ = kWhite;
    bool f_ = false;
};

// Hands out the near-win colours in turn, 2 to 9, to every cell of every card, so that two near wins side by side
// rarely share one.
class VarColorFarvelum3 {
public:
    int getCorMelada();
    int lastCor() const { return retCor_; }

private:
    int curCor_ = 2;
    int retCor_ = 2;
};

}  // namespace vorandel
