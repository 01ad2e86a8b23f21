// A notice that its own button puts away. No scene holds one.
#pragma once

#include "engine/scene/node.h"
#include "foundation/sound_manager.h"

namespace vorandel {

class GuestLoginPopup final : public Component {
public:
    void OnClickContinue() {
        SoundManager::PlayClick();
        node().SetActive(false);
    }
};

}  // namespace vorandel
