// Corimba's big-ball unit ("sorteador"). Through the draw its big ball shows each number drawn; for an offer it rolls
// aside on its rails to uncover the bins, whose nine slots take the extra balls. A ball that is bought shows on the big
// ball while the lid slides out of its way, and a moment later drops into its slot, which lights; only then is the unit
// ready to sell the next. At the close the balls that weren't bought show dimmed, and it rolls back to its seat.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "machines/common/extra_rack.h"

namespace vorandel {

class AudioSource;
class PathBall;
class Text;

class SorteadorCorimba final : public Component {
public:
    Vec2 NormalPos;  // its seat, over the bins
    Vec2 ExtraPos;   // beside them
    Vec2 pivotPortaFechada;
    Vec2 PivotportaAberta;
    float speed = 3;                  // of the slide, in units a second; the lid goes at two thirds of it
    AudioSource* sndAbre = nullptr;   // rolls back
    AudioSource* sndFecha = nullptr;  // rolls aside
    AudioSource* sndCompra = nullptr;
    AudioSource* sndTampa = nullptr;  // the lid slides
    AudioSource* sndSlot = nullptr;   // a ball comes to rest in its slot
    Node* neon = nullptr;             // lit through an offer
    PathBall* Bolao = nullptr;
    Node* tampa = nullptr;        // the lid, which closes the window while no ball shows
    Node* textosTampa = nullptr;  // the price plate, over the window while a ball is on sale
    Text* txtPrice = nullptr;
    Node* bins = nullptr;           // shown from the offer's opening to its close
    std::vector<Node*> FundoExtra;  // the slots' lights, one a slot
    ExtraRack rack;

    // From the lid opening to the ball resting in its slot.
    static constexpr double kBallDrops = 1;

    // Shows a number drawn.
    void MostraBolao(int number);
    void setPrice(int price);
    // Rolls aside with the bins shown, and is ready to sell when it gets there.
    void setExtra();
    // Rolls back to its seat, with its slots dark and empty and the bins put away.
    void setNormal();
    // The ball bought for `extraIndex`, which must be the next free slot. Ignored unless the unit is ready.
    void CompraExtra(int number, int extraIndex);
    // A ball that wasn't bought, dimmed, in the next free slot.
    void MostraExtraX(int number, int extraIndex);

    bool preparado() const { return preparado_; }
    bool HasFreeSlot() const { return !rack.Full(); }
    bool Sliding() const { return slide_.IsRunning(); }
    bool Releasing() const { return release_.IsRunning(); }
    int ExtraIndex() const { return rack.Filled(); }
    // How long the lid takes to open.
    float LidSeconds() const;

private:
    Routine Slide(Vec2 target, bool ready);
    Routine Release(int number, int slot);
    void ShowPricePlate(bool shown);

    RoutineHandle slide_;
    RoutineHandle release_;
    bool preparado_ = false;
};

}  // namespace vorandel
