// The strip that spells F A R V E L U M over Farvelum3's cards: the letters done so far, the current one lit, and the
// big letter that flies out when a card makes it. It only shows: the letter is stored by the machine, in the step
// that stores the win that made it, and the strip redraws from the stored letter. All four cards share it.
#pragma once

#include <array>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "foundation/cards/patterns.h"

namespace vorandel {

class Image;

class LetrasFarvelum3 final : public Component {
public:
    static constexpr int kLetters = rect5x5::kLetterCount;

    std::array<Image*, kLetters> render{};    // the slots, by letter
    std::vector<Sprite> selecionadas;         // a slot as the current letter
    std::vector<Sprite> feitas;               // a slot as a letter done
    std::array<Node*, kLetters> letrasBig{};  // each hides itself when its animation ends
    // Optional: the letter tier's mini table on each card, which shows the current letter.
    std::vector<Image*> bgMiniPremio;
    std::vector<Sprite> letrasMiniPremio;

    // A card made letter `letra`: its big letter flies, then the strip redraws.
    void setFeita(int letra);
    // Shows the stored letter as the current one.
    void upLetra();
    int letraAtual() const { return letraAtual_; }
    bool IsAnimating() const;

private:
    void OnStart() override;
    Routine setLetra(int letra);

    int letraAtual_ = 0;
};

// A big letter's flight: it swells out of the top hat, holds, and fades, then hides its own object.
class LetraGrande final : public Component {
public:
    static constexpr float kSeconds = 2.4f;

private:
    void OnEnable() override;
    void OnUpdate() override;

    float t_ = 0;
};

}  // namespace vorandel
