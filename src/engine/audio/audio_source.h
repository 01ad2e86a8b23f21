// Sound as the game knows it. Clips play on the game's real-time clock whether or not anything can be heard, so their
// lengths and "is playing" can steer the game; `Speakers` follows along where there is a device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace vorandel {

// Names a baked sound, such as "shared/click". It is a cheap value.
class AudioClip {
public:
    // None, which plays nothing and lasts 0 seconds.
    AudioClip() = default;
    // Throws when there is no clip of that name.
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}

    static bool Exists(std::string_view name);

    explicit operator bool() const { return baked_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    std::string_view name() const { return baked_ ? baked_->first : std::string_view(); }
    float length() const { return baked_ ? baked_->second : 0; }

private:
    const std::pair<const std::string, float>* baked_ = nullptr;
};

// It falls silent when it is disabled or its node is deactivated, and can't play until they are back.
class AudioSource final : public Component {
public:
    // One sounding of a clip.
    struct Voice {
        std::uint64_t id;
        AudioClip clip;
        double position;  // seconds into the clip
        float gain;
        bool oneShot;
    };

    explicit AudioSource(AudioClip sound = {}, bool loops = false) : clip(sound), loop(loops) {}

    AudioClip clip;
    bool loop;
    float volume = 1;
    float pitch = 1;  // also its speed
    bool playOnEnable = false;
    bool isMusic = false;  // it makes way for fanfares, which would clash with it

    // From the start, in place of an earlier `Play`.
    void Play();
    // Over whatever else this source is playing.
    void PlayOneShot(AudioClip sound, float gain = 1);
    // One-shots too.
    void Stop() { voices_.clear(); }

    bool IsPlaying() const { return !voices_.empty(); }
    // `volume`, less what music gives up to a fanfare.
    float HeardVolume() const { return volume * share_; }
    const std::vector<Voice>& voices() const { return voices_; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;
    void Begin(AudioClip sound, float gain, bool oneShot);
    bool PlaysFanfare() const;
    void MakeWayForFanfares();

    std::vector<Voice> voices_;
    float share_ = 1;
};

// The ear that every source plays to.
class AudioListener {
public:
    static float Volume() { return AppState<AudioListener>().volume_; }
    static void SetVolume(float volume) { AppState<AudioListener>().volume_ = Clamp01(volume); }

    // Every source that is playing, and perhaps some that have just ended.
    static const std::vector<Handle<AudioSource>>& Sources() { return AppState<AudioListener>().sources_; }

private:
    friend class AudioSource;

    float volume_ = 1;
    std::uint64_t voicesBegun_ = 0;
    std::vector<Handle<AudioSource>> sources_;
};

}  // namespace vorandel
