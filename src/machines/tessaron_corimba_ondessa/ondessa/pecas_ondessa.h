// The small pieces of Ondessa's show that run by themselves once they are shown: the seahorse that sways beside a
// banner, the banner's pulse, the breathing light of the display's cover, and the banner with its seahorse.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class Image;
class ParticleSystem;
class Text;

// Swings about the view axis between about 11.5 degrees either side, a step each frame.
class AnimaBonecoOndira final : public Component {
public:
    float speed = 4;

    // The bound, as the z part of the turn's unit quaternion.
    static constexpr float kBound = 0.1f;

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool d1 = false;  // swinging toward negative angles
};

// Breathes between two scales: first shrinks from 1 to `minScala`, then swings between the bounds.
class ScalaBannerOndira final : public Component {
public:
    float Delay = 0.02f;
    float minScala = 0.94f;
    float maxScala = 1.04f;

    float Scale() const { return curS; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Pulse();

    bool up = false;
    float curS = 1;
};

// The display's cover fades between opaque and `minTransp` while the offer waits with the cards in place.
class FadeTampaExtraOndira final : public Component {
public:
    Image* tampa = nullptr;
    float delay = 0.08f;
    float minTransp = 0.5f;

    float Alpha() const { return cfade.a; }
    // One step of the fade.
    void fade();

private:
    void OnEnable() override;
    void OnDisable() override;

    Color cfade = kWhite;
    bool c1 = false;  // alpha rising
};

// A prize's banner with its seahorse: the double triangle (10), the perimeter (11), the full card (12) and the jackpot
// (13) each have their own ribbon, light and seahorse. Shown, it hides itself after `duracao` seconds.
class AnimadosOndira final : public Component {
public:
    static constexpr int kFirstPrize = 10;
    static constexpr int kFullCard = 12;
    static constexpr int kLastPrize = 13;

    Image* Fundo = nullptr;
    Image* boneco = nullptr;
    Image* banner = nullptr;
    std::vector<Sprite> fundos;  // one a prize code, from 10
    std::vector<Sprite> bonecos;
    std::vector<Sprite> banners;
    Text* txtNome = nullptr;
    Text* txtValor = nullptr;
    ParticleSystem* chuva = nullptr;  // pearls and coins, for the full card and the jackpot
    int premio = kFirstPrize;
    float duracao = 0;  // 0 stands for 10 seconds

    // Shows the banner of that prize, with its words, for that long.
    void Show(int prize, float seconds, std::string name, std::string amount);
    void end();

private:
    void OnEnable() override;
};

}  // namespace vorandel
