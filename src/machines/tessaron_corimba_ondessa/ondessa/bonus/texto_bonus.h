// A caption that takes turns with two pairs of texts: the prizes' values, and the word that they lead to a bonus game.
// The first change, 2 s after its first frame, shows the values; then every 2 s the other pair.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class Text;

class TextoBonus final : public Component {
public:
    static constexpr double kSecondsEach = 2;

    Text* txtValor1 = nullptr;
    Text* txtValor2 = nullptr;
    Text* txtBonus1 = nullptr;
    Text* txtBonus2 = nullptr;

    bool t1() const { return t1_; }

private:
    void OnStart() override;
    void troca();

    bool t1_ = false;
};

}  // namespace vorandel
