// The first start menu, which loaded machines without the loading screen.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

class MenuInicial final : public Component {
public:
    int Creditos = 0;

    // Does nothing for an id that has no scene.
    void loadGame(int gameId);

private:
    void OnStart() override;
};

}  // namespace vorandel
