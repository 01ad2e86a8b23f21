// The settings that the backend keeps too, as they were at one moment. Every login restores the backend's copy, so
// each settings screen uploads what has changed when it closes.
#pragma once

#include <array>
#include <string>

namespace vorandel {

class SettingsSnapshot {
public:
    // Of the settings as they are stored now.
    SettingsSnapshot();

    // Uploads what has changed since, and starts afresh.
    void UploadMySettings();
    // Uploads nothing yet, but what has changed since outlasts the next login even if the game ends now.
    void HoldMySettings() const;

private:
    struct Setting {
        const char* key;
        std::string value;
    };

    void ForEachChange(void (*action)(const std::string& key, const std::string& value)) const;

    std::array<Setting, 4> settings_;
};

}  // namespace vorandel
