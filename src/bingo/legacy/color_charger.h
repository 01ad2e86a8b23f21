// Turns a text cyan while the pointer is down on its node.
#pragma once

#include "engine/draw/text.h"
#include "engine/scene/node.h"
#include "engine/ui/pointer_target.h"

namespace vorandel {

class ColorCharger : public Component {
public:
    Text* txt = nullptr;

private:
    void OnCreate() override {
        auto& target = node().GetOrAdd<PointerTarget>();
        target.onPointerDown.Connect(*this, [this](const PointerEvent&) { txt->SetColor({0, 1, 1, 1}); });
        target.onPointerUp.Connect(*this, [this](const PointerEvent&) { txt->SetColor(kWhite); });
    }
};

}  // namespace vorandel
