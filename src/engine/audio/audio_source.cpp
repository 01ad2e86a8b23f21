#include "engine/audio/audio_source.h"

#include <stdexcept>

#include "engine/core/assets.h"

namespace vorandel {

AudioClip::AudioClip(std::string_view name) {
    const auto& clips = AppState<Assets>().clips();
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::invalid_argument("there is no clip " + std::string(name));
    baked_ = &*found;
}

bool AudioClip::Exists(std::string_view name) { return AppState<Assets>().clips().contains(name); }

void AudioSource::Play() {
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip sound, float gain) { Begin(sound, gain, true); }

void AudioSource::Begin(AudioClip sound, float gain, bool oneShot) {
    if (sound.length() <= 0 || !IsActiveAndEnabled()) return;
    AudioListener& listener = AppState<AudioListener>();
    voices_.push_back({++listener.voicesBegun_, sound, 0, gain, oneShot});
    std::erase_if(listener.sources_,
                  [this](const auto& source) { return !source || source.get() == this || !source->IsPlaying(); });
    listener.sources_.emplace_back(this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnUpdate() {
    for (Voice& voice : voices_) {
        voice.position += kStepSeconds * pitch;
        if (loop && !voice.oneShot) voice.position = std::fmod(voice.position, voice.clip.length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip.length(); });
}

}  // namespace vorandel
