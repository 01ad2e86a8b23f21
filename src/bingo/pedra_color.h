// One cell of a card ("pedra"), which tells its state by its colour. A near miss blinks and shows what it would win.
#pragma once

#include <array>
#include <string>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;

enum class PedraState {
    Normal,
    Marcado,   // its number came out
    Melado,    // it would complete a prize
    Premiado,  // part of a prize
};

class PedraColor : public Component {
public:
    Image* fundo = nullptr;  // a white picture, to tint
    Text* txtNumero = nullptr;
    Text* txtMelado = nullptr;
    Node* halo = nullptr;   // optional: shown for as long as the cell is a near miss
    Vec2 meladoLift{0, 2};  // how far the number moves to make room for the value
    float meladoScale = 1;  // and how far it shrinks

    // By PedraState.
    std::array<Color, 4> fundoColors = {kWhite, kBlack, Rgb(0xffeb04), Rgb(0xff0000)};
    std::array<Color, 4> numberColors = {kBlack, kWhite, kBlack, kWhite};
    // Where a machine has a picture for each state, by PedraState, which the colours above then tint; and a picture
    // of its own for the other phase of a near miss's blink, in place of the cell at rest.
    std::array<Sprite, 4> fundoSprites;
    Sprite blinkSprite;
    Color blinkNumberColor = kBlack;

    void setNum(int number);
    void normaliza() { Settle(PedraState::Normal); }
    void marca();
    void setFeito() { Settle(PedraState::Premiado); }
    void setMelado(std::string value);
    // Starts a near miss's blink afresh, so that all the cells of a card blink together.
    void sync();

    bool IsState(PedraState state) const { return state_ == state; }

private:
    void OnCreate() override;
    void Settle(PedraState state);
    void SetColor(PedraState state);

    PedraState state_ = PedraState::Normal;
    bool otherPhase_ = false;  // a near miss shows `blinkSprite`
    RoutineHandle pisca_;      // the blink, which runs while the cell is a near miss
    Vec2 origin_;
};

// The engine has one kind of picture for sprites and for interface images alike.
using PedraColorImage = PedraColor;

}  // namespace vorandel
