#include "foundation/sound_manager.h"

#include "foundation/prefs.h"

namespace vorandel {

void SoundManager::OnCreate() {
    SingletonPersistanceAuto::OnCreate();
    paga = &node().Add<AudioSource>("shared/paga", /*loops=*/true);
    win1 = &node().Add<AudioSource>("shared/win1");
    win2 = &node().Add<AudioSource>("shared/win2");
    click = &node().Add<AudioSource>("shared/click");
    ConfigAudios(node());
}

void SoundManager::RegisterMusic(AudioSource& source) {
    source.isMusic = true;
    ConfigAudio(source);
}

float SoundManager::MusicVolume() { return Prefs::GetMusicOn() ? Prefs::GetVolume() : 0; }

void SoundManager::ConfigAudio(AudioSource& source) {
    source.volume = source.isMusic ? MusicVolume() : Prefs::GetSoundOn() ? 1 : 0;
}

void SoundManager::ConfigAudios(Node& node) {
    for (AudioSource* source : node.GetAllInChildren<AudioSource>(/*includeInactive=*/true)) ConfigAudio(*source);
}

// Hidden sources too, or one that was muted would stay so after the sound was switched back on.
void SoundManager::ConfigAllAudios() { ConfigAudios(World::Current().Root()); }

}  // namespace vorandel
