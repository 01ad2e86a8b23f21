// The celebration of Mira (the sight): a panel slides over the card, its targets light, a sight hunts across them,
// locks on and fires, and a banner pulses and shrinks away.
#pragma once

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class AudioSource;

// The panel.
class MiraMain final : public Component {
public:
    std::vector<Node*> mTiles;  // in the order in which they light
    Node* Mira = nullptr;

    void joga();

private:
    void OnDisable() override;
    Routine ligaTiles();
};

// On the root: slides the panel in and out.
class abreFechaMira final : public Component {
public:
    AudioSource* sndAmira0 = nullptr;
    MiraMain* panel = nullptr;
    Vec2 home, shown;

private:
    void OnEnable() override;
    Routine abre();
};

// The sight.
class MoveMira final : public MarkerRun {
public:
    Node* ExpMira = nullptr;

private:
    void OnEnable() override { terminou = false; }
    void OnRunEnd() override { StartRoutine(zoomOut()); }
    Routine zoomOut();
};

class ExplodeMira final : public Component {
public:
    Node* BannerMira = nullptr;
    Node* NeonMira = nullptr;
    std::vector<Node*> mTiles;

private:
    void OnEnable() override { StartRoutine(Explode()); }
    Routine Explode();
};

class BannerMira final : public Component {
public:
    AudioSource* sndAmira = nullptr;
    AudioSource* sndAmira2 = nullptr;

private:
    void OnEnable() override;
    Routine zoomIn();

    int conta_ = 0;
};

// Flickers like a tube: a fade starts on every frame, and all of them pull at the one alpha.
class NeonMira final : public Component {
    void OnEnable() override;
    void OnUpdate() override { StartRoutine(AnimaNeon()); }
    Routine AnimaNeon();

    bool animaUp_ = true;
    int tenths_ = 0;
};

}  // namespace vorandel
