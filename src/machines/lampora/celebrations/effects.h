// Small effects that the celebrations' layouts put on their objects. Each acts on its own node; those that answer to
// the ball need a collider there.
#pragma once

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class ParticleSystem;

// A shine ("brilho") that runs along its markers, turns at three of them, and is gone.
class animaBrilho final : public MarkerRun {
    void OnEnable() override { terminou = false; }
    void OnMarker(std::size_t marker) override;
    void OnRunEnd() override { node().Destroy(); }
};

// A green burst, behind which some objects are swapped for others.
class explodeverde final : public Component {
public:
    std::vector<Node*> esconde;      // hidden at its end
    std::vector<Node*> mostraTiles;  // shown at its end

private:
    void OnEnable() override { StartRoutine(Explode()); }
    Routine Explode();
};

// Glows while something touches it.
class IssoBrilha final : public Component {
public:
    Node* brilho = nullptr;

private:
    void OnCreate() override;
};

// A roller that lights and sheds coins when it is hit.
class Liga final : public Component {
public:
    ParticleSystem* coin = nullptr;

private:
    void OnCreate() override;
    Routine limita();
};

// The light of a hole ("buraco"), which flares once a second.
class ligaBuraco final : public Component {
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }
    Routine liga();
};

// A flipper, which kicks as the ball leaves it.
class Paleta final : public Component {
public:
    static constexpr int kRestAngle = -35;

private:
    void OnCreate() override;
    Routine move();
};

}  // namespace vorandel
