// The banners with which a Corimba card celebrates its double line, its full card and the jackpot: a small gold mine
// at work. For the double, conveyors slide in along the two rows and carts of gold ride them, the rows' tiles light,
// a burst opens, ten ingots shine and the banner's two halves fly together and pulse. For the full card and the
// jackpot, three great carts come down the chute one after another in showers of coins, a burst clears them, and two
// more carts roll in beside the sign for a last burst of gold. Each banner ends by itself within its prize's pause;
// all that it makes lies under its root, so destroying the root stops it at any moment.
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
class ParticleSystem;

namespace corimba {

class CarrinhoL1;

// A conveyor that slides in along a row and then watches for its cart to arrive.
class EsteiraL1 final : public Component {
public:
    Vec2 marcaEntrada;  // where it stops
    float speed = 10;   // units a second
    CarrinhoL1* carrinho = nullptr;

    bool entrou() const { return entrou_; }
    bool carrinhoChegou() const { return carrinhoChegou_; }
    void ligaCarrinho();

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool entrar_ = false;
    bool entrou_ = false;
    bool carrinhoChegou_ = false;
    bool pararMonitor_ = false;
};

// A cart that rides its conveyor to the far end each time it is shown.
class CarrinhoL1 final : public Component {
public:
    Vec2 paradaPos;
    float speed = 8;

    bool chegou() const { return chegou_; }

private:
    void OnEnable() override;
    void OnUpdate() override;

    bool entrar_ = false;
    bool chegou_ = false;
};

// Fades its picture in from nothing each time it is shown, a tenth at a time.
class TilleFinalCorimba final : public Component {
public:
    Image* tille = nullptr;
    double passo = 0.1;  // between two tenths

    bool terminou() const { return terminou_; }

private:
    void OnEnable() override;
    Routine Fade();

    bool terminou_ = false;
};

// The double line's banner in two halves, hidden until brought in: then they fly to their marks, and when the right one
// lands the sign pulses twice and then a last time, up large and down to nothing.
class BannerDuplaCorimba final : public Component {
public:
    Node* parte1 = nullptr;
    Node* parte2 = nullptr;
    Vec2 marcap1, marcap2;
    Node* palavras = nullptr;  // the words, shown when the halves meet
    AudioSource* sndDupla = nullptr;
    float speed = 20;
    double passoFinal = 0.1;  // of the last pulse's growth
    float maxFinal = 1.6f;    // the last pulse's size at its top
    bool trazer = false;      // bring the halves in

    bool apagarTilles() const { return apagarTilles_; }  // the last pulse has begun
    bool chegoup1() const { return chegoup1_; }
    bool chegoup2() const { return chegoup2_; }
    int vx() const { return vx_; }

private:
    void OnUpdate() override;
    Routine ScaleUp();
    Routine ScaleUpFinal();

    bool apagarTilles_ = false;
    bool chegoup1_ = false;
    bool chegoup2_ = false;
    int vx_ = 0;
};

// The double line. `modo` tells its rows: 0 the first two, 1 the first and the last, 2 the last two, whose upper row
// plays the first row's part.
class LinhaDuplaCorimba final : public Component {
public:
    std::array<Node*, 3> Linhas{};  // the rows' conveyors, each with an `EsteiraL1`
    int modo = 0;
    std::array<Node*, 3> linha{};  // the rows' groups of tiles, which carry their conveyors
    std::array<std::array<Node*, 5>, 3> tilles{};
    Node* Explode = nullptr;
    Node* bgAnim = nullptr;
    std::vector<TilleFinalCorimba*> finalTilles;  // ten
    BannerDuplaCorimba* bannerCorimba = nullptr;
    AudioSource* sndPipe = nullptr;
    double entreColunas = 0.025;
    double entreFinais = 0.05;
    float explosao = 46 * 1.0f / 60;  // seconds of the burst
    double repouso = 2;               // after the ingots have gone, before the banner removes itself

    const EsteiraL1* esteira1() const { return esteira1_; }
    const EsteiraL1* esteira2() const { return esteira2_; }
    bool disparou1() const { return disparou1_; }
    bool disparou2() const { return disparou2_; }
    bool ligouTilles() const { return ligouTilles_; }
    bool chamouTillesFinal() const { return chamouTillesFinal_; }
    bool fim() const { return fim_; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    Routine ligaTilles();
    Routine explode();
    Routine ligaTillesFinal();
    Routine desligaTillesFinal();

    EsteiraL1* esteira1_ = nullptr;
    EsteiraL1* esteira2_ = nullptr;
    bool disparou1_ = false;
    bool disparou2_ = false;
    bool tillesPedidos_ = false;
    bool ligouTilles_ = false;
    bool chamouTillesFinal_ = false;
    bool fim_ = false;
};

// Fades its pictures in from nothing when shown, a tenth every tenth of a second.
class FadeEsteira final : public Component {
public:
    std::vector<Image*> fades;

    bool terminou() const { return terminou_; }

private:
    void OnEnable() override;
    Routine Fade();

    bool terminou_ = false;
};

class NeonFinal;

// A great cart that rolls to its place, once its neon (if it has one) has done pulsing.
class Carrinhobingo final : public Component {
public:
    Vec2 chegada;
    float speed = 10;
    NeonFinal* neon = nullptr;
    bool temNeon = false;

    bool chegou() const { return chegou_; }

private:
    void OnUpdate() override;

    bool chegou_ = false;
};

// The full card's last scene: once both its carts are in, a burst, and the gold flies.
class BingoCorimba final : public Component {
public:
    Carrinhobingo* car1 = nullptr;
    Carrinhobingo* car2 = nullptr;
    Node* Explode = nullptr;
    ParticleSystem* coins = nullptr;
    ParticleSystem* bingo = nullptr;
    ParticleSystem* acumulado = nullptr;
    AudioSource* sndBingo3 = nullptr;
    AudioSource* sndAcumulado2 = nullptr;
    int modo = 0;  // 1 the jackpot
    float explosao = 46 * 1.0f / 60;

    bool carrosPreparados() const { return carrosPreparados_; }
    bool terminou() const { return terminou_; }  // the gold has flown

private:
    void OnUpdate() override;
    Routine explode();

    bool carrosPreparados_ = false;
    bool terminou_ = false;
};

// The full card (`modo` 0) or the jackpot (`modo` 1): the conveyor lights, three carts come one after another, each
// greeted by coins and its sound, and the third bursts into the last scene.
class LinhaBingoCorimba final : public Component {
public:
    std::vector<FadeEsteira*> esteiras;
    std::array<Carrinhobingo*, 3> carros{};
    ParticleSystem* moedas = nullptr;  // follows the cart that arrives
    ParticleSystem* bingo = nullptr;
    ParticleSystem* acumulado = nullptr;
    int modo = 0;
    BingoCorimba* bingoFinal = nullptr;
    AudioSource* sndBingo1 = nullptr;
    AudioSource* sndBingo2 = nullptr;
    AudioSource* sndAcumulado1 = nullptr;
    AudioSource* sPipe = nullptr;
    Node* Explode = nullptr;
    std::vector<Node*> Limpar;  // put away by the burst
    float explosao = 46 * 1.0f / 60;

    std::array<bool, 3> tocou() const { return tocou_; }  // each cart's arrival was greeted

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Chegou(int cart, AudioSource* sound);
    Routine explode();

    std::array<bool, 3> tocou_{};
    bool tocoupipe_ = false;  // the first cart is on its way
};

// A neon that pulses twice and then once brightly before it goes out, telling its cart that it may leave.
class NeonFinal final : public Component {
public:
    Image* neon = nullptr;

    bool terminou() const { return terminou_; }

private:
    void OnEnable() override;
    Routine brilha();

    bool terminou_ = false;
};

// A neon that glows up and down for as long as it is shown.
class NeonExtraCorimba final : public Component {
public:
    double timer = 0.1;  // between two tenths
    Image* neon = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Brilha();

    bool grow_ = false;
    float brilho_ = 1;
};

class EstrelaCorimba final : public Component {
public:
    float spinSpeed = 1;

private:
    void OnUpdate() override;
};

}  // namespace corimba
}  // namespace vorandel
