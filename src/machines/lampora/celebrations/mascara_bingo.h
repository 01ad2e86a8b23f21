// The celebration of a full card, and of the jackpot ("acumulado"): a wall of tiles sweeps in from both ends, a banner
// grows with a shout, a ball runs a pinball table, the wall sweeps again, and a sign blinks in a rain of coins. It
// lasts as long as the prize sound that the card plays.
#pragma once

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class Animator;
class AudioSource;
class ParticleSystem;

// On the root. The parts below it ask it which of the two prizes this is.
class MascaraBingo final : public Component {
public:
    bool isAcumulado = false;
    Node* tBingo = nullptr;  // carries the sweep
    // Grito: a shout. The last two are for the blinking sign.
    AudioSource* gritoBingo = nullptr;
    AudioSource* gritoAcumulado = nullptr;
    AudioSource* gritoBingo3 = nullptr;
    AudioSource* gritoAcumulado3 = nullptr;

    // Neither starts a shout over that is still sounding.
    void Shout() const;
    void ShoutForSign() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckEnd();
    std::string_view PrizeSound() const;
};

// Sweeps the tiles each time it is enabled: first it leads to the pinball, afterwards to the sign. It sits on the first
// tile, which it hides when it is done.
class LigaTilesBingo final : public Component {
public:
    std::vector<Animator*> tBingo;  // an odd number
    Node* Banner = nullptr;
    Node* pinball = nullptr;
    Node* Banner2 = nullptr;
    Node* bola = nullptr;
    Node* placaBingo = nullptr;
    Node* placaAcumulado = nullptr;

private:
    void OnEnable() override { StartRoutine(mostraTiles()); }
    Routine mostraTiles();

    bool mostraPinball_ = true;
};

// Grows, shouts and gives way to a burst.
class AnimaBanner final : public Component {
public:
    Node* explode = nullptr;
    bool explodir = true;

private:
    void OnEnable() override { StartRoutine(Scala()); }
    Routine Scala();
};

class BolaBingo final : public PinballRun {
public:
    Node* banner = nullptr;  // shown when the ball is gone

private:
    void OnCreate() override;
    void OnTarget(std::size_t marker) override;
    void OnCollisionEnter(Collider& other) override;
    void OnRunEnd() override { StartRoutine(Explode()); }
    Routine Explode();
};

// The sign's bulbs, which blink ("pisca") in time with the coins.
class BannerBingoPisca final : public Component {
public:
    ParticleSystem* coin = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine AcendeApaga();
};

}  // namespace vorandel
