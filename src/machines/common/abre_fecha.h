// The cover that slides over a closed card ("abre e fecha": opens and closes). It only follows its machine, which
// decides whether the card is open.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;

class AbreFecha : public Component {
public:
    Node* cover = nullptr;  // hidden while it rests open
    Vec2 pivotAbre;
    Vec2 pivotFecha;
    float speed = 7;  // units a second
    AudioSource* sndAbre = nullptr;
    AudioSource* sndFecha = nullptr;

    // True uncovers the card. Ignored while the cover slides.
    void togle(bool open);
    // It changes when the cover arrives.
    bool Aberta() const { return aberta_; }
    bool Alterando() const { return slide_.IsRunning(); }

private:
    Routine Slide(bool open);

    bool aberta_ = true;
    RoutineHandle slide_;
};

// A shutter of that size, which comes down from the top edge. Its `cover` node is empty, for the machine's own art.
AbreFecha& AddShutter(Node& parent, Vec2 size, float cornerRadius);

}  // namespace vorandel
