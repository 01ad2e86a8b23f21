// The banners with which a Tessaron card celebrates its double line, its full card and the jackpot. Along each row of
// the prize, tiles of fire light one by one, a ray runs over them and they glow in neon; then a pink burst opens on the
// banner: two pulsing ribbons for the double, or for the full card and the jackpot a flying banner in front of a blaze
// with fireballs and sparks. The double's stays on show until it is stopped; the full card's removes itself once its
// banner has flown and its prize has been on show a while. Neither holds the draw beyond the card's pause for the
// prize. All that a banner makes lies under its root, so destroying the root stops it at any moment.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "machines/common/banner_end.h"

namespace vorandel {

class AudioSource;
class Image;
class LinesCard;

// The full card (`modo` 0) or the jackpot (`modo` 1): every row lights, and the first one bursts into the banner.
class BingoTessaron final : public Component {
public:
    std::array<Node*, 3> Linhas{};  // the rows' effects, from the top
    int modo = 0;

private:
    void OnEnable() override;
};

// The double line. `modo` tells its rows: 0 the first two, 1 the first and the last, 2 the last two, whose upper row
// plays the first row's effect, burst included.
class LinhaDuplaTessaron final : public Component {
public:
    std::array<Node*, 3> Linhas{};
    int modo = 0;

private:
    void OnEnable() override;
};

// A row's effect: its tiles ("tiles") light one after another, a ray ("raio") runs along them, the neon copies fade in
// over the tiles, and once the first of them glows the ray goes and, unless the row is secondary, the burst opens.
class TillesCtlTessaron final : public Component {
public:
    static constexpr double kBetweenTiles = 0.2;

    std::vector<Node*> tiles;
    std::vector<Node*> Neontiles;  // one a tile, each with a `FadeOutTilles`
    Node* Raio = nullptr;
    Vec2 fimRaio;               // where the ray stops, in the row's space
    Node* explode = nullptr;    // with an `ExplodeRosa`
    float speed = 10;           // of the ray, units a second
    bool isSegundario = false;  // a secondary row has no burst
    int modo = 0;               // handed to the burst

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine ligaTilles();
    void ligaNeonTilles();

    bool trasRaio_ = false;
    bool ligaNeon_ = false;
    bool explodir_ = false;
    const class FadeOutTilles* neonPreparado_ = nullptr;
};

// Fades its picture in from nothing each time it is shown, a hundredth at a time, and a little beyond.
class FadeOutTilles final : public Component {
public:
    static constexpr int kSteps = 110;     // up to an alpha of 1.1, which shows as 1
    static constexpr double kTick = 0.01;  // between two of them, which lasts a step at the least

    Image* tille = nullptr;
    bool neonQuente() const { return quente_; }  // the fade is over

private:
    void OnEnable() override;
    Routine Fade();

    bool quente_ = false;
};

// The pink burst: it grows from half its size to five times, a tenth at a time, and behind it the banner shows:
// `banner` for `modo` 0, `banner2` otherwise. What `limpar` holds is put away, and the burst itself goes.
class ExplodeRosa final : public Component {
public:
    static constexpr int kSteps = 46;      // from 0.5 to 5
    static constexpr double kTick = 0.01;  // between two of them, which lasts a step at the least

    Node* tampaRaios = nullptr;
    Node* banner = nullptr;
    Node* banner2 = nullptr;
    std::vector<Node*> limpar;
    int modo = 0;
    AudioSource* som = nullptr;

private:
    void OnEnable() override;
    Routine Explode();
};

// A banner that flies to its place, pulses there with its sound, and flies on out of sight, where it removes itself.
class BannerBingo2 final : public Component {
public:
    Vec2 viewpt;
    float speed = 12;  // units a second
    AudioSource* sndPlay = nullptr;
    Node* outroObject = nullptr;  // shown as it pulses

    bool noCentro() const { return noCentro_; }
    bool sair() const { return sair_; }

private:
    void OnUpdate() override;
    Routine scala();

    bool noCentro_ = false;
    bool sair_ = false;
};

// Pulses between two sizes for as long as it is shown, a new sweep every tenth of a second.
class ScalaBannerDupla final : public Component {
public:
    float minScala = 0.9f;
    float maxScala = 1.1f;

private:
    void OnEnable() override;
    Routine Scaling();
    Routine meScala();

    bool sobe_ = true;
};

// Rays that flicker by being mirrored: as set at first, then sideways and back, every frame or so.
class RaiosMini final : public Component {
public:
    bool flipx = false;
    bool flipy = false;

private:
    void OnEnable() override;
    void raios();
};

// A spark that spins one way and then the other.
class Faiscar final : public Component {
public:
    float spinSpeed = 2;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool pausa_ = false;
};

class FireBall final : public Component {
public:
    float spinSpeed = 3;

private:
    void OnUpdate() override;
};

}  // namespace vorandel
