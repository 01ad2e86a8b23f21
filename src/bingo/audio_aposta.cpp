/*
 * Plays one note for a bet, picked from the sources that `AddAudioAposta` puts in order on a child
 * node of its own.
 */
#include "bingo/audio_aposta.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace vorandel {
namespace {

constexpr int kRungs = 13;
constexpr float kHighBetPitch = 1.5f;

}  // namespace

void AudioAposta::setAposta(int bet) {
    const int count = static_cast<int>(sndAposta.size());
    const bool high = bet >= count;
    // With 13 notes, bets 0 to 12 play the note at their own index. 25 takes index 10, 50 takes 11
    // and 100 takes 12, at pitch 1.5.
    AudioSource& source = *sndAposta.at(!high ? bet : bet == 25 ? count - 3 : bet == 50 ? count - 2 : count - 1);
    source.pitch = high ? kHighBetPitch : 1;
    source.Play();
}

void AudioAposta::setVolume(float volume) {
    for (AudioSource* source : sndAposta) source->volume = volume;
}

AudioAposta& AddAudioAposta(Node& parent) {
    Node& node = parent.AddChild("sndAposta");
    auto& ladder = node.Add<AudioAposta>();
    for (int rung = 0; rung < kRungs; ++rung) {
        ladder.sndAposta.push_back(&node.Add<AudioSource>(fmt::format("machines/bet_{:02}", rung)));
    }
    return ladder;
}

}  // namespace vorandel
