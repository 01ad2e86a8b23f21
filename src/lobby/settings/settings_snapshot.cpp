#include "lobby/settings/settings_snapshot.h"

#include "foundation/prefs.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

template <class Value>
void UploadIfChanged(const char* key, Value before, Value now) {
    if (now != before) PlayFabPrefs::UploadPrefs(key, now);
}

}  // namespace

SettingsSnapshot::SettingsSnapshot()
    : volume_(Prefs::GetVolume()),
      soundOn_(Prefs::GetSoundOn()),
      musicOn_(Prefs::GetMusicOn()),
      turbo_(Prefs::GetTurbo()) {}

void SettingsSnapshot::UploadMySettings() {
    const SettingsSnapshot now;
    UploadIfChanged("musicvol", volume_, now.volume_);
    UploadIfChanged("snd_on", soundOn_, now.soundOn_);
    UploadIfChanged("music_on", musicOn_, now.musicOn_);
    UploadIfChanged("turbo_on", turbo_, now.turbo_);
    *this = now;
}

}  // namespace vorandel
