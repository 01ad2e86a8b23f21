// The celebration of Perimetro (the card's border): a launcher fires a ball that lights the border's lamps in one lap
// and drops into a hole, a burst opens onto the prize, and lamps and coins go on until the lap's sound has ended.
#pragma once

#include "machines/lampora/celebrations/motions.h"

namespace vorandel {

class AudioSource;
class ParticleSystem;
class ScrollView;

// The ball's lap.
class BolaPerimetro final : public MarkerRun {
public:
    std::vector<Node*> Tiles;  // one for each marker
    Node* Trail = nullptr;
    bool girar = false;  // it spins as it runs
    float spinSpeed = 30;
    Signal<> onRunEnd;

private:
    void OnApproach(std::size_t marker) override;
    void OnMarker(std::size_t marker) override;
    void OnRunEnd() override { onRunEnd.Emit(); }
};

class Perimetro final : public Component {
public:
    Node* bg = nullptr;  // the panel
    Vec2 home, shown;
    Node* banner = nullptr;
    Node* grade = nullptr;  // the grille over the banner's place
    Node* explode = nullptr;
    BolaPerimetro* Bola = nullptr;
    Node* lancador = nullptr;          // the launcher
    Vec2 lancadorPos, maxLancadorPos;  // at rest, and cocked
    Node* x750on = nullptr;
    Node* x750off = nullptr;
    Node* Neon = nullptr;
    Builder Brilho;
    AudioSource* sndPerimetro = nullptr;
    ParticleSystem* coins = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Routine Lanca();
    Routine Engatilha();
    Routine Dispara();
    void inicia();
    Routine BolaCai();
    Routine anima750x();
    void gameLoop();
    void limpa();
    Routine ligaTiles();
    Routine liga750x();

    bool engatilhado_ = false;  // cocked
    bool disparou_ = false;     // fired
    bool allTilesOn_ = false;
    bool enterLoop_ = false;
    bool gameOver_ = false;
};

// The banner of letters: it grows, blinks and shrinks, and then scrolls past once and hides.
class LetrasPerimetros final : public Component {
public:
    // Shared by all banners, through `AppState`.
    struct Flags {
        bool slide = false;    // one of them is scrolling
        bool canScale = true;  // the next one may play its introduction

        bool operator==(const Flags&) const = default;
    };

    Node* banner = nullptr;
    float Speed = 1;
    ScrollView* scroll = nullptr;  // its content holds the banner
    AudioSource* vozPerimetro = nullptr;

private:
    void OnEnable() override { StartRoutine(ScalaUp()); }
    void OnUpdate() override;
    void OnDisable() override;
    Routine ScalaUp();

    float pos_ = 1;
    bool ownsSlide_ = false;
};

}  // namespace vorandel
