// The first prize-position panel of Farvelum3: up to three prizes that the cards are near, each in a slot whose
// animator's integer parameter "state" shows the prize, with their summed value, the whole panel blinking in the colour
// of the last one. The near-win total under the drawer has since taken its place, and no scene carries it.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class Text;

class PosPremioFarvelum3 final : public Component {
public:
    static constexpr int kSlots = 3;
    static constexpr int kPrizes = 28;
    static constexpr int kCores = 8;
    // Takes a slot and adds its value, but shows no picture of its own; removing it empties the panel.
    static constexpr int kCheia = 11;
    static constexpr double kBlinkSeconds = 0.5;

    // Set by the scene.
    Image* rend = nullptr;            // the panel's background
    std::array<Node*, kSlots> pos{};  // the slots, each with an animator
    Text* txtValor = nullptr;         // the summed value

    std::array<Color, kCores> cores{};  // set on the first frame
    Color myBack;                       // the panel's colour for the last prize shown
    // The colour for each of the cards' colour codes.
    static constexpr std::array<int, kCores> tcolor = {2, 4, 1, 0, 7, 6, 5, 3};

    int posIndex = 0;  // the next slot to fill
    bool piscando = false;
    bool vm = false;  // the blink's phase
    std::array<bool, kSlots> ativo{};
    std::array<bool, kPrizes> mostrando{};
    int posAtivo0 = -1, posAtivo1 = -1, posAtivo2 = -1;  // the prize in each slot
    int valorAtual = 0;

    void showPos(int premio, int valor, int cor);
    void removePos(int premio, int valor);
    void blink();
    void reset();
    void setMarcado();
    // Starts the blinking again, in step with the rest of the card.
    void sync();

private:
    void OnStart() override;
    int& Recorded(int slot);
    void ShowSlot(int slot, bool shown);
    void ShowValue();
    void ClearSlots();
    void StartBlinking();
    void StopBlinking();
};

}  // namespace vorandel
