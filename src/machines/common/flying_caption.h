// A caption that flies in, pulses and drifts off the screen, where it removes itself: the free ball's "GRATIS".
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;

class FlyingCaption final : public Component {
public:
    Vec2 cam;          // where it pulses, in its parent's space
    float speed = 12;  // units a second
    AudioSource* sndGratis = nullptr;

private:
    void OnStart() override;
    Routine Fly();
};

// The look of a machine's caption: a picture with the text on it, and a sound.
struct CaptionLook {
    Sprite picture;
    Vec2 textPlace;
    Vec2 textSize;
    AudioClip sound;
};

// A caption of that text at `from`, on its way to `to`.
FlyingCaption& AddFlyingCaption(Node& parent, std::string_view key, const CaptionLook& look, Vec2 from, Vec2 to);

}  // namespace vorandel
