// The double line's celebration: two doors ("portas") shut over the card, their rows of tiles light, a shine runs
// around a neon sign, a banner pulses, and the doors open again.
#pragma once

#include <array>

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class Animator;

class PortaDupla final : public Component {
public:
    struct Door {
        Node* node = nullptr;
        Vec2 open, shut;
        std::vector<Animator*> tiles;  // as many on each door
    };

    std::array<Door, 2> portas;
    std::vector<Node*> Neon;

private:
    void OnEnable() override;
    Routine Fecha();
    void abre();
};

// Keeps one shine running: it makes another whenever the last one is gone.
class DrawBrilho final : public Component {
public:
    Builder brilho;
    Node* BannerDupla = nullptr;  // shown with the third shine

private:
    void OnEnable() override { clone_ = node().Instantiate("brilho", brilho); }
    void OnUpdate() override;
    void OnDisable() override;

    Handle<Node> clone_;
    int conta_ = 0;
};

class BrilhoD final : public MarkerRun {
    void OnEnable() override { terminou = false; }
    void OnRunEnd() override { node().Destroy(); }
};

// Pulses twice and hides.
class BannerD final : public Component {
    void OnEnable() override { StartRoutine(Pulse()); }
    Routine Pulse();
};

}  // namespace vorandel
