// The settings that the backend keeps too, as they were when a settings screen opened. Every login restores the
// backend's copy, so each such screen uploads the differences when it closes.
#pragma once

namespace vorandel {

class SettingsSnapshot {
public:
    // Of the settings as they are stored now.
    SettingsSnapshot();

    // Uploads what has changed since, and starts afresh.
    void UploadMySettings();

private:
    float volume_;
    bool soundOn_;
    bool musicOn_;
    bool turbo_;
};

}  // namespace vorandel
