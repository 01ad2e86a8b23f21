// A marquee: its content runs from right to left and starts again. The machines use it to tell how the jackpot is won.
#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

struct MachineRow;
struct TextStyle;

class ControleScroll : public Component {
public:
    static constexpr std::string_view Rolar = "JOGA COM 4 CARTELAS E APOSTA 100 CRÉDITOS PARA ATIVAR O ACUMULADO";
    static constexpr std::string_view RolarBola = "CARTELA CHEIA ATÉ A BOLA # LEVA O ACUMULADO";

    Node* scrollableContent = nullptr;
    float Speed = 50;  // of the content's own units, a second
    float StartPos = 45;
    float EndPos = -400;

private:
    void OnStart() override { pos_ = StartPos; }
    void OnUpdate() override;

    float pos_ = 0;
};

// The jackpot's rule behind a window of that size. In any language it enters at the right and leaves at the left.
ControleScroll& AddJackpotMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style);
// The same, with the ball that the machine's row gives a full card for the jackpot.
ControleScroll& AddJackpotMarquee(Node& parent, Vec2 position, Vec2 size, const TextStyle& style,
                                  const MachineRow& row);

}  // namespace vorandel
