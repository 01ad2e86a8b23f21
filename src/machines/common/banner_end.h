// On the root of a lines card's banner: it ends the banner after its time and, whenever the banner goes, silences the
// prize sounds of the card that made it, unless a newer banner of that card has taken its place.
#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace vorandel {

class LinesCard;

class FimBanner final : public Component {
public:
    Handle<LinesCard> card;
    float duracao = 0;  // above 0, the banner removes itself after that long

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorandel
