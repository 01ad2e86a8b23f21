// Tradutor (translator): from before the translation table. On its first frame each sets fixed texts by the device's
// language, on the labels below it whose nodes bear the names in its table.
#pragma once

#include "engine/scene/component.h"

namespace vorandel {

// The coin shop.
class TradutorBuy : public Component {
    void OnStart() override;
};

// The lobby, the daily bonus and the e-mail login.
class TradutorMenu : public Component {
    void OnStart() override;
};

}  // namespace vorandel
