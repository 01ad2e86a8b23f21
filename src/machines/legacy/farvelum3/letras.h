// The first letter strip of Farvelum3's letter game: F A R V E L U M as texts, the current letter red and those done
// yellow, with a small copy of a letter that flies to its place when the letter is made. The machine's own strip has
// since taken its place, and no scene carries this one.
#pragma once

#include <array>
#include <functional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "foundation/cards/patterns.h"

namespace vorandel {

class Animator;
class Text;

class Letras final : public Component {
public:
    static constexpr int kLetters = rect5x5::kLetterCount;
    static constexpr Color kAtual = {1, 0, 0, 1};   // red: the current letter
    static constexpr Color kFeita = Rgb(0xfef001);  // yellow: a letter done

    // Set by the scene.
    std::array<Text*, kLetters> letra{};  // by letter index
    Node* efeito = nullptr;               // the flying copy, with a text
    Animator* Letra = nullptr;            // its integer parameter "state" is the current letter
    // Starts the letter game of the machine on show at the given letter: the scene hands in its Farvelum3
    // controller's `SetLetra`. Without one, spelling the whole word changes only the strip.
    std::function<void(int letra)> setLetra;

    bool animando = false;  // `setFeito` runs

    // The stored letter.
    static int feitas();
    // Colours the strip after the stored letter: those before it done, it the current one.
    void Marcadas();
    // Shows letter l as the current one and puts the flying copy away.
    void preparaLetra(int l);
    // Letter l is made: its copy flies to it and it turns yellow; after the last letter the word starts again.
    void setFeito(int l);

private:
    void OnStart() override;
    void Colour(int l, Color color);
};

}  // namespace vorandel
