// The buttons of the extra-ball offer, which cover the play button while it is open, and the price on them.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class Button;
class Text;

class pnExtraNovo : public Component {
public:
    Text* txtEPrice = nullptr;

    void setPrice(int price);

private:
    void OnDisable() override;
};

class BotoesExtras : public Component {
public:
    Button* cancel = nullptr;
    Button* buy = nullptr;
    pnExtraNovo* price = nullptr;

    void ativaBotoesExtras();
    void desativaBotoesExtras();
    void ativaComprar();
    void desativaComprar();
    // Shows the group with only the cancel button working, as the button that stops a celebration.
    void OfferToStop();
};

}  // namespace vorandel
