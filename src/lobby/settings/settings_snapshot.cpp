#include "lobby/settings/settings_snapshot.h"

#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {
namespace {

// Kept until it is confirmed, because closing a drop-down may also end the game.
template <class Value>
void UploadIfChanged(const char* key, Value before, Value now) {
    if (now != before) UnsentUserData::Upload(key, ToInvariant(now));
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
