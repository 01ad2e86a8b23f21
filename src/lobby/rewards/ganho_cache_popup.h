// Pays, on the way into the lobby, a win that a machine stored and never paid.
#pragma once

#include "engine/draw/text.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"

namespace vorandel {

class GanhoCachePopup final : public GameScreen<GanhoCachePopup> {
public:
    Text* coinValue = nullptr;
    Button* collect = nullptr;

    bool DestroyOnClose() const override { return true; }
    void Show() override;

    // Lasts until such a win is collected, with the spinner out of the way meanwhile.
    static Routine CheckingGanhoBolsa();

private:
    void OnStart() override;
    void OnClickCollect();
};

void BuildGanhoCachePopup(Node& root);

}  // namespace vorandel
