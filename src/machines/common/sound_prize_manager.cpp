/*
 * Plays named clips from the active scene's prize folder, each on its own child node of a manager.
 * The child's name is the record of what is playing: playing, stopping and asking all look it up
 * through GetPrizeSound. A routine started with each sound removes the child when the sound ends.
 */
#include "machines/common/sound_prize_manager.h"

#include "engine/core/debug_log.h"
#include "foundation/sound_manager.h"
#include "foundation/strings.h"

namespace vorandel {

AudioClip SoundPrizeManager::LoadPrizeSound(std::string_view name) {
    // Only the scene's name is lowered; the sound's must be given as the clip is written.
    const std::string path = ToLowerAscii(World::Current().ActiveSceneName()) + "/prize/" + std::string(name);
    return AudioClip::Exists(path) ? AudioClip(path) : AudioClip();
}

void SoundPrizeManager::PlayPrizeSound(std::string_view name) {
    if (IsPlaying(name)) return DebugPrint("PlayPrizeSound failed already playing=" + std::string(name));
    const AudioClip clip = LoadPrizeSound(name);
    if (!clip) return DebugPrint("PlayPrizeSound not found sound=" + std::string(name));

    auto& source = instance().node().AddChild(std::string(name)).Add<AudioSource>(clip);
    SoundManager::ConfigAudio(source);
    source.Play();
    instance().StartRoutine(WaitPlayAndDestroy(source));
}

void SoundPrizeManager::StopPrizeSound(std::string_view name) {
    AudioSource* source = GetPrizeSound(name);
    if (!source) return;
    source->node().SetActive(false);
    source->node().Destroy();
}

AudioSource* SoundPrizeManager::GetPrizeSound(std::string_view name) {
    if (!HasInstance()) return nullptr;
    for (AudioSource* source : instance().node().GetAllInChildren<AudioSource>()) {
        if (source->node().name == name) return source;
    }
    return nullptr;
}

// The handle is tested again after each frame, because StopPrizeSound may destroy the source in
// the meantime.
Routine SoundPrizeManager::WaitPlayAndDestroy(Handle<AudioSource> source) {
    while (source && source->IsPlaying()) co_await NextFrame();
    if (source) source->node().Destroy();
}

}  // namespace vorandel
