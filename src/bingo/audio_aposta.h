// The sound of a change of bet: a ladder of notes that climbs with the bet.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vorandel {

class AudioSource;

class AudioAposta : public Component {
public:
    std::vector<AudioSource*> sndAposta;  // by bet; the last three also serve the high bets, at a higher pitch

    void setAposta(int bet);
    void setVolume(float volume);
};

// With the game's own ladder.
AudioAposta& AddAudioAposta(Node& parent);

}  // namespace vorandel
