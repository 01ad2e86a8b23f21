// Plays the current machine's prize sounds by name. Each is a child of the manager for exactly as long as it plays, so
// it goes on through a change of scene.
#pragma once

#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace vorandel {

class SoundPrizeManager : public SingletonPersistanceAuto<SoundPrizeManager> {
public:
    // "l1" in the scene "Lampora" is the clip "lampora/prize/l1". A missing one is none, which lasts 0 seconds.
    static AudioClip LoadPrizeSound(std::string_view name);
    static float PrizeSoundLength(std::string_view name) { return LoadPrizeSound(name).length(); }

    // One that is playing already isn't started over.
    static void PlayPrizeSound(std::string_view name);
    static void StopPrizeSound(std::string_view name);
    // None unless it is playing.
    static AudioSource* GetPrizeSound(std::string_view name);
    static bool IsPlaying(std::string_view name) { return GetPrizeSound(name) != nullptr; }

private:
    static Routine WaitPlayAndDestroy(Handle<AudioSource> source);
};

}  // namespace vorandel
