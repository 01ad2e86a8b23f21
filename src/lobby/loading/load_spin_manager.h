// The busy spinner, shown around waits. Nothing beneath it can be pressed.
#pragma once

#include "foundation/screens/game_screen.h"

namespace vorandel {

class LoadSpinManager final : public GameScreen<LoadSpinManager> {
public:
    bool IsPersistent() const override { return true; }
};

void BuildLoadSpinManager(Node& root);

}  // namespace vorandel
