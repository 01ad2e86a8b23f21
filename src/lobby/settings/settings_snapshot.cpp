/*
 * Copies four settings from Prefs as text and finds the changes by comparing with a fresh copy.
 */
#include "lobby/settings/settings_snapshot.h"

#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "online/services/unsent_user_data.h"

namespace vorandel {

SettingsSnapshot::SettingsSnapshot()
    : settings_{{{"musicvol", ToInvariant(Prefs::GetVolume())},
                 {"snd_on", ToInvariant(Prefs::GetSoundOn())},
                 {"music_on", ToInvariant(Prefs::GetMusicOn())},
                 {"turbo_on", ToInvariant(Prefs::GetTurbo())}}} {}

void SettingsSnapshot::UploadMySettings() {
    ForEachChange(UnsentUserData::Upload);
    *this = {};
}

void SettingsSnapshot::HoldMySettings() const { ForEachChange(UnsentUserData::Hold); }

void SettingsSnapshot::ForEachChange(void (*action)(const std::string& key, const std::string& value)) const {
    // Both copies come from the constructor, so the same index means the same key. The value
    // passed on is the current one, and a switch flipped twice counts as unchanged.
    const SettingsSnapshot now;
    for (std::size_t index = 0; index < settings_.size(); ++index) {
        const auto& [key, value] = now.settings_[index];
        if (value != settings_[index].value) action(key, value);
    }
}

}  // namespace vorandel
