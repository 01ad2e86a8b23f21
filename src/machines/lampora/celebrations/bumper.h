// The celebration of Almost: a bumper table slides over the card, a ball rattles around it and flies off, and a burst
// opens onto a pulsing banner.
#pragma once

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class Animator;
class AudioSource;
class ParticleSystem;

class BolaBumper final : public PinballRun {
public:
    Node* explode = nullptr;  // shown when the ball is gone

private:
    void OnRunEnd() override { StartRoutine(FlyOff()); }
    Routine FlyOff();
};

// On the root: slides the table in and out.
class BumperMain final : public Component {
public:
    AudioSource* bgMusic = nullptr;
    Node* bg = nullptr;
    Vec2 home, shown;
    BolaBumper* Bola = nullptr;

private:
    void OnEnable() override;
    Routine abre();
};

class ExplodeMe final : public Component {
public:
    Node* BannerBumper = nullptr;
    Node* NeonBumber = nullptr;
    std::vector<Animator*> tilesBumper;

private:
    void OnEnable() override { StartRoutine(Explode()); }
    Routine Explode();
};

// Off for a second, on for a second.
class NeonBumper final : public Component {
    void OnEnable() override { StartRoutine(piscaNeon()); }
    Routine piscaNeon();
};

// A bumper: it grows into place, and flashes when it is hit.
class ScalaBumper final : public Component {
    void OnCreate() override;
    void OnEnable() override;
};

// The banner of letters, which pulses twice every two seconds in a shower of coins.
class LetrasPerimetro final : public Component {
public:
    Node* neonB = nullptr;
    AudioSource* sndBumper1 = nullptr;
    AudioSource* sndBumber2 = nullptr;
    ParticleSystem* coins = nullptr;

private:
    void OnEnable() override;
    Routine Scala();
    Routine Banner();

    bool tamanhoNormal_ = false;  // it has grown
    bool espere_ = false;         // a pulse is running
    int conta_ = 0;
};

}  // namespace vorandel
