// The sliding door ("porta") in front of Lampora's big ball. Closed, it blinks the price of the next extra ball; it
// opens to show each ball that is bought, and in three steps for the Filar ball.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "machines/common/step_peek.h"

namespace vorandel {

class Animator;
class AudioSource;
class Text;

class ControlePorta final : public Component {
public:
    Vec2 pivotAbre;
    Vec2 pivotFecha;
    float speed = 5;  // units a second
    float neonDelay = 0.4f;
    AudioSource* sndPorta = nullptr;
    Node* neon = nullptr;              // lit while the door is closed
    std::vector<Animator*> neonSigns;  // they follow the blink through their integer "sync"
    Node* suspense = nullptr;          // shown while the Filar ball is still hidden
    Text* txtExtraPrice = nullptr;

    // A hidden door is open, and comes back that way.
    void setEnabled(bool shown);
    void setExtraPrice(std::string price);
    // Both are ignored while it moves.
    void abrePorta();
    void fechaPorta();
    // One step of uncovering the Filar ball: nothing yet, a quarter of the way, all of it.
    void filar();

    bool aberta() const { return aberta_; }
    bool alterando() const { return slide_.IsRunning(); }
    // The last of those steps was taken.
    bool filou() const { return peek_.Uncovered(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine Slide(bool open);
    void ShowPrice(bool shown);
    void syncNeon();
    void ShowFilarStep(int step);

    bool aberta_ = true;
    bool neonL_ = false;
    StepPeek peek_{3, [this](int step) { ShowFilarStep(step); }};
    RoutineHandle slide_;
};

}  // namespace vorandel
