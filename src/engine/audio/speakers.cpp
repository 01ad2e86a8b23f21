/*
 * Mirrors the game's voices onto OpenAL sources, matched by voice id. On each `Follow`, a voice
 * keeps its channel or gets a new one once its clip is decoded, and channels that no voice claimed
 * are deleted. Decoding runs on other threads, while the OpenAL calls stay with the caller.
 */
#include "engine/audio/speakers.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <future>
#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/debug_log.h"

namespace vorandel {
namespace {

// Longer clips are music, which is too large to keep once it stops.
constexpr float kLongestKeptSeconds = 8;
// A voice that starts less late than this is played from its beginning, so that its attack is heard.
constexpr double kForgivenDelaySeconds = 0.15;

struct Samples {
    std::vector<short> data;
    int channels = 0;
    int rate = 0;
};

Samples Decode(const std::string& path) {
    // libsndfile wants the format zeroed before it opens a file for reading.
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), &sf_close);
    if (!file) return {};
    Samples samples{std::vector<short>(info.frames * info.channels), info.channels, info.samplerate};
    // Ogg Vorbis decodes to floating point, so peaks beyond the range of a short are held at its
    // limits instead of wrapping round.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    sf_readf_short(file.get(), samples.data.data(), info.frames);
    return samples;
}

}  // namespace

class Speakers::Output {
public:
    explicit Output(ALCdevice* device) : device_(device), context_(alcCreateContext(device, nullptr)) {
        alcMakeContextCurrent(context_);
    }

    ~Output() {
        // Channels go first, because OpenAL refuses to delete a buffer that a source still uses.
        // The context must outlast both.
        Silence();
        for (auto& [name, clip] : clips_) alDeleteBuffers(1, &clip.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Follow() {
        alListenerf(AL_GAIN, AudioListener::Volume());
        // `BufferOf` sets the mark again for each voice still listed, so what stays unmarked after
        // the loop has no voice.
        for (auto& [name, clip] : clips_) clip.inUse = false;

        std::map<std::uint64_t, ALuint> continuing;
        for (const auto& source : AudioListener::Sources()) {
            if (!source) continue;
            for (const AudioSource::Voice& voice : source->voices()) {
                if (const ALuint channel = Sound(*source, voice)) continuing[voice.id] = channel;
            }
        }
        // `Sound` has taken the continuing channels out of the map, so this ends only those whose
        // voice is gone. It must come before the assignment, which would lose their ids, and
        // before buffers are deleted below.
        Silence();
        channels_ = std::move(continuing);

        std::erase_if(clips_, [](const auto& entry) {
            const Clip& clip = entry.second;
            // Short clips stay for the next time. An entry still decoding stays too, since
            // destroying a future from `std::async` would hold up the frame until the task ends.
            if (clip.inUse || !clip.isLong || clip.decoding.valid()) return false;
            alDeleteBuffers(1, &clip.buffer);
            return true;
        });
    }

    void Silence() {
        for (auto& [id, channel] : channels_) alDeleteSources(1, &channel);
        channels_.clear();
    }

private:
    struct Clip {
        std::future<Samples> decoding;
        ALuint buffer = 0;
        bool isLong = false;
        bool inUse = false;
    };

    // The voice's channel, taken out of `channels_` or newly started; 0 while its clip is being decoded.
    ALuint Sound(const AudioSource& source, const AudioSource::Voice& voice) {
        // Asked for even when the voice already has a channel, because this is what marks the clip
        // as in use.
        const ALuint buffer = BufferOf(voice.clip);
        const auto playing = channels_.extract(voice.id);
        ALuint channel = playing ? playing.mapped() : 0;
        if (!playing && buffer) alGenSources(1, &channel);
        if (!channel) return 0;

        // Set on each call, so changes of volume, ducking and pitch reach sounds already playing.
        // A heard volume of 0.8 with a gain of 1.5 gives 1.2, which is cut to 1.
        alSourcef(channel, AL_GAIN, Clamp01(source.HeardVolume() * voice.gain));
        alSourcef(channel, AL_PITCH, source.pitch);
        alSourcei(channel, AL_LOOPING, source.loop && !voice.oneShot);
        if (!playing) {
            alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
            // The game's clock ran on during decoding. A voice now at 0.1 s starts from 0, one at
            // 0.4 s starts at 0.4.
            if (voice.position > kForgivenDelaySeconds)
                alSourcef(channel, AL_SEC_OFFSET, static_cast<float>(voice.position));
            alSourcePlay(channel);
        }
        return channel;
    }

    ALuint BufferOf(const AudioClip& sound) {
        const auto [entry, isNew] = clips_.try_emplace(std::string(sound.name()));
        Clip& clip = entry->second;
        clip.inUse = true;
        if (isNew) {
            clip.isLong = sound.length() > kLongestKeptSeconds;
            clip.decoding =
                std::async(std::launch::async, Decode, AppState<Assets>().PathOf("sound/" + entry->first + ".ogg"));
        }
        // A wait of zero only polls, so the frame never stalls here. `get` leaves the future
        // invalid, so the result is taken once.
        if (clip.decoding.valid() && clip.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            const Samples samples = clip.decoding.get();
            if (samples.data.empty()) {
                DebugPrint("Can't read the clip " + entry->first);
                // The entry remains with buffer 0, so later calls return 0 without decoding or
                // logging again while it is kept.
                return 0;
            }
            alGenBuffers(1, &clip.buffer);
            // The size is in bytes over all channels: one second of stereo at 44100 Hz is 88200
            // shorts, or 176400 bytes.
            alBufferData(clip.buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         samples.data.data(), static_cast<ALsizei>(samples.data.size() * sizeof(short)), samples.rate);
        }
        return clip.buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, Clip> clips_;
    std::map<std::uint64_t, ALuint> channels_;  // by voice
};

Speakers::Speakers() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) output_ = std::make_unique<Output>(device);
}

// Defined here because `unique_ptr` needs the complete `Output` to delete it.
Speakers::~Speakers() = default;

void Speakers::Follow() {
    if (output_) output_->Follow();
}

void Speakers::Silence() {
    if (output_) output_->Silence();
}

}  // namespace vorandel
