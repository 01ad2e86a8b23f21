// The sound of a change of bet: a ladder of notes that climbs with the bet.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;

class AudioAposta : public Component {
public:
    std::vector<AudioSource*> sndAposta;  // by bet; the last three also serve the high bets, at a higher pitch

    virtual ~AudioAposta() = default;
    // A machine may sound its bets in a way of its own.
    virtual void setAposta(int bet);
    void setVolume(float volume);
};

// With the game's own ladder.
AudioAposta& AddAudioAposta(Node& parent);

}  // namespace vorandel
