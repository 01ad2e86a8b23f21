// A cell of Farvelum3's card. It shows its number, marked or done, and, while the cell is the one number that patterns
// lack, the colour of that near win and up to two badges naming the tiers it would complete, with what they add up
// to. The free centre shows the magician cat instead of a number, which blinks when a card is one short of its two
// top prizes.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;

class PedraFarvelum3 final : public Component {
public:
    // Colour codes: a cell's background by code, and the near-win colours 2 to 9.
    enum Cor { branco, preto, cinza, rosa, roxo, vermelho, laranja, verde, amarelo, azul };
    static constexpr double kBlinkSeconds = 0.5;
    static constexpr int kLetterTier = 6;

    bool meio = false;  // the free centre
    Image* Fundo = nullptr;
    std::vector<Sprite> cores;          // by colour code
    std::array<Image*, 2> miniLinha{};  // badges 1 and 2
    std::vector<Sprite> miniLinhas;     // badge picture by tier
    std::vector<Sprite> letras;         // the letter tier's badge for each letter
    std::array<Sprite, 2> gatinhos;     // the centre's two frames
    Sprite gatinhoMarcado;              // the centre on a marked cell's background
    Sprite gatinhoVermelho;             // the centre in the flash of a made pattern
    Text* txtNumero = nullptr;
    Text* txtMelado = nullptr;

    void setNum(int number);
    void marca();
    void setFeito() { marca(); }
    // A near win of `tier` (above 11 counts as the letter's) worth `value` coins, as the card's rules priced it, in
    // colour `code`.
    void setMelado(int value, int tier, int code);
    void normaliza();
    void sync();
    void setPreto();
    void setVermelho();

    bool IsMelado() const { return melado_; }
    bool HasSecondBadge() const { return melado2_; }
    int Badge(int which) const { return which == 0 ? curLinha1_ : curLinha2_; }
    int ValueShown() const { return valorMelado_ + valorMelado2_; }
    int Colour() const { return melCor_; }

private:
    void OnStart() override;
    void pisca();
    void Blink();
    void SetBackground(int code);
    void ShowBadge(int which, int tier, int value);
    void ClearBadges();
    void ReadLetter();
    void LiftNumber(bool up);

    bool melado_ = false;
    bool melado2_ = false;
    bool cor1_ = false;
    int melCor_ = cinza;
    int curLinha1_ = -1;
    int curLinha2_ = -1;
    int valorMelado_ = 0;
    int valorMelado2_ = 0;
    int letra_ = 0;
    Vec2 origin_;
    bool started_ = false;
};

}  // namespace vorandel
