/*
 * Advances each source's voices by a fixed step and drops those that reach the end of their clip.
 * Both ways of playing go through `Begin`, which also enters the source in the listener's shared
 * list. Music reads that list on each update to decide whether to duck.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/assets.h"

namespace vorandel {
namespace {

// An effect this long is a tune of its own.
constexpr float kShortestFanfareSeconds = 2;
constexpr float kShareUnderFanfare = 0.2f;
// Seconds to cross a full share of 1. The dip covers only 0.8 of it, so it takes 0.12 s, and the
// return 0.8 s.
constexpr float kDipSeconds = 0.15f;
constexpr float kReturnSeconds = 1;

}  // namespace

AudioClip::AudioClip(std::string_view name) {
    const auto& clips = AppState<Assets>().clips();
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::invalid_argument("there is no clip " + std::string(name));
    // Map nodes stay put, so the pointer holds while the assets live.
    baked_ = &*found;
}

bool AudioClip::Exists(std::string_view name) { return AppState<Assets>().clips().contains(name); }

void AudioSource::Play() {
    // Runs before `Begin` can refuse, so playing an empty clip still ends the earlier one.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.oneShot; });
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClip sound, float gain) { Begin(sound, gain, true); }

void AudioSource::Begin(AudioClip sound, float gain, bool oneShot) {
    if (sound.length() <= 0 || !IsActiveAndEnabled()) return;
    AudioListener& listener = AppState<AudioListener>();
    voices_.push_back({++listener.voicesBegun_, sound, 0, gain, oneShot});
    // Dropping this source first keeps it from being listed twice.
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
        // The remainder keeps the overshoot: 4.01 s into a 4 s clip becomes 0.01.
        if (loop && !voice.oneShot) voice.position = std::fmod(voice.position, voice.clip.length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip.length(); });
    if (isMusic) MakeWayForFanfares();
}

bool AudioSource::PlaysFanfare() const {
    const auto isLong = [](const Voice& voice) { return voice.clip.length() >= kShortestFanfareSeconds; };
    return !isMusic && !loop && volume > 0 && std::ranges::any_of(voices_, isLong);
}

void AudioSource::MakeWayForFanfares() {
    const bool fanfare = std::ranges::any_of(AudioListener::Sources(),
                                             [](const auto& source) { return source && source->PlaysFanfare(); });
    const auto change = static_cast<float>(kStepSeconds / (fanfare ? -kDipSeconds : kReturnSeconds));
    share_ = std::clamp(share_ + change, kShareUnderFanfare, 1.0f);
}

}  // namespace vorandel
