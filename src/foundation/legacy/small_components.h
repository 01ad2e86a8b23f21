// Small components that no scene carries any more.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/motion/collider.h"

namespace vorandel {

// A two-state picture for the image on its node.
class s_sw : public Component {
public:
    Sprite normal;
    Sprite selecionado;

    void setState(bool sel);
};

// Blinks a label black and red, starting with black.
class BrinkText : public Component {
public:
    Text* t_text = nullptr;
    float delay = 0;

    void blink();

private:
    void OnStart() override;

    bool redIsNext_ = false;
};

// Shows its node's image when a collider with the same tag enters the node's own, and frees it from the masks around
// it when one leaves.
class AutoEnable : public Visual {
public:
    void Arrange(Placement& placement) override;

private:
    void OnCreate() override;
    void OnEnter(Collider& other);
    void OnExit(Collider& other);

    bool ignoresMasks_ = false;
};

// A switch for all sound.
class gManager : public Component {
public:
    void toggleAudio(bool en);
};

}  // namespace vorandel
