// Tessaron's drawer of extra balls ("sorteador extra"). When an offer opens, its door opens, eight caps slide into its
// eight slots and the door closes over the price; each ball that is bought shows on the drawer's big ball, behind the
// opened door, and drops into the next slot. At the close, the balls that weren't bought show dimmed.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "machines/common/extra_rack.h"

namespace vorandel {

class AudioSource;
class PathBall;
class Text;

class SorteadorExtra final : public Component {
public:
    std::vector<Node*> tampinhas;  // the caps, by slot
    ExtraRack rack;                // the slots, where each cap and each extra ball comes to rest
    Vec2 tampinhasInicio;          // where the caps come from, behind the door
    float speed = 5;               // of the caps, in units a second
    float speedDoor = 4;
    Vec2 pivotAbre;
    Vec2 pivotFecha;
    Node* Porta = nullptr;   // the door that moves
    Node* Porta2 = nullptr;  // the closed door, at rest
    Node* neon = nullptr;
    PathBall* Bolao = nullptr;
    Text* txtExtraPrice = nullptr;
    Node* capExtra = nullptr;  // beside the price
    AudioSource* sndCompra = nullptr;
    AudioSource* sndFechaCompra = nullptr;
    AudioSource* sndPorta = nullptr;
    AudioSource* sndTampinha = nullptr;

    // The drawer comes out for an offer, and is ready to sell once its caps are in.
    void Open();
    // Put away, with its slots empty.
    void Close();
    bool preparado() const { return preparado_; }
    bool Ultima() const { return ultima_; }
    int bolinhaIndex() const { return rack.Filled(); }

    void setExtraPrice(int price);
    // One bought ball, into the next slot.
    Routine drawExtra(int number);
    // One that wasn't bought, dimmed, into the next slot.
    void mostraNaoCompradas(int number);

    void AbrePorta();
    void fechaPorta();
    // The last closing, which leaves the door and no price in front.
    void fechaPorta2();
    bool Alterando() const { return door_.IsRunning(); }

private:
    Routine Opening();
    Routine Door(bool open, bool last);
    void ShowClosed(bool shown);

    RoutineHandle door_;
    bool aberta_ = false;
    bool preparado_ = false;
    bool ultima_ = false;
};

}  // namespace vorandel
