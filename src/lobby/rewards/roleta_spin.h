// The daily wheel's screen. The player spins once; the wheel eases out onto a segment drawn at random, flashes, and
// hands that segment's prize to the prize pop-up.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/collider.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/button.h"
#include "foundation/screens/game_screen.h"
#include "lobby/rewards/roleta_texts.h"

namespace vorandel {

class RoletaSpin final : public GameScreen<RoletaSpin> {
public:
    Node* Roleta = nullptr;  // the part that turns
    Button* spinButton = nullptr;
    AudioSource* sndStop = nullptr;
    AudioSource* backgroundMusic = nullptr;
    struct {
        AudioSource* roll = nullptr;
        AudioSource* halt = nullptr;
    } sons;
    Node* mascaraRoda = nullptr;  // lights the segment under the pointer and shades the others
    Collider* mola = nullptr;     // the pointer's tip, which strikes the pegs
    Node* ponteiro = nullptr;     // the pointer
    RoletaTexts* roletaTexts = nullptr;
    Animator* lamps = nullptr;  // with the states "ready", "spinning" and "won"
    ParticleSystem* sparks = nullptr;

    bool spinning = false;
    float anglePerItem = 0;
    int randomTime = 0;  // whole turns
    int itemNumber = 0;

    bool DestroyOnClose() const override { return true; }
    void Show() override;
    void Hide() override;

private:
    void OnStart() override;
    void OnClickSpin();
    Routine Spin(float time, float maxAngle);
    void DeflectPointer();
    Routine Flashing();
};

void BuildRoletaSpin(Node& root);

}  // namespace vorandel
