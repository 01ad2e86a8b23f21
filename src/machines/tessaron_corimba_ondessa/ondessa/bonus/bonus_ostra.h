// The oyster game that a double triangle on an Ondessa card may lead to: eight oysters on the reef, each empty or with
// a pearl of 100 to 500 coins. The player opens them one by one until an empty one; one is always empty. The game ends
// there or when its 30 seconds are up, shows what the others held, and 3 s later reports its total once.
#pragma once

#include <array>

#include "bingo/rules/ondessa_bonus_rules.h"
#include "engine/audio/audio_source.h"
#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Button;
class Image;
class RecebeBonusOndessa;
class Text;
class TimeBar;

class Ostra final : public Component {
public:
    Image* ostra = nullptr;
    std::array<Sprite, 2> ostras;  // [0] closed, [1] open
    Text* txtValor = nullptr;
    Button* btOstra = nullptr;

    void fechaOstra();
    // Opened by the player, and what it held.
    void abreOstra(int valor);
    // Shown at the end, dimmed, when the player didn't open it.
    void desativaOstra(int valor);

    bool aberta() const { return aberta_; }

private:
    void Show(int valor, Color color);

    bool aberta_ = false;
};

class BonusOstra final : public Component {
public:
    RecebeBonusOndessa* controller = nullptr;
    Text* txtTotal = nullptr;
    std::array<Ostra*, ondessa_bonus::oysters::kOysters> ostras{};
    TimeBar* sldTempo = nullptr;
    AudioSource* sndBGM = nullptr;
    AudioSource* sndCtl = nullptr;
    std::array<AudioClip, 2> sndAbre;  // [0] an empty oyster, [1] a pearl

    // An oyster's button, with its place.
    void abreOstra(int index);

    // Puts these in the oysters in place of the deal; after it, before the first oyster is opened.
    void Deal(const ondessa_bonus::oysters::Bed& bed);

    const ondessa_bonus::oysters::Bed& premios() const { return round_.bed(); }
    int total() const { return round_.total(); }
    // Between the deal and the end.
    bool playing() const { return ready_ && !terminando_; }
    bool terminando() const { return terminando_; }
    bool pausado() const { return pausado_; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void prepara();
    void alePremio();
    void marcaTempo();
    void endBonus();
    void fim();
    void playSnd(const AudioClip& clip);
    Routine pausa(double seconds);

    ondessa_bonus::oysters::Round round_{ondessa_bonus::oysters::Bed{}};
    bool ready_ = false;
    bool pausado_ = false;
    bool terminando_ = false;
    bool reported_ = false;
};

}  // namespace vorandel
