// The whole game, without a window: it picks the services, fills the catalog, opens the first scene and steps.
// Destroying it saves nothing more, exactly like a crash between two steps.
#pragma once

#include <functional>
#include <string_view>

#include "app/settings.h"
#include "engine/core/services.h"

namespace vorandel {

class DataFolder;
class Device;
class PictureDownloads;

// What differs between a player's desktop and the lab. All of it outlives the application.
struct Host {
    const DataFolder& folder;
    Device& device;
    PictureDownloads& downloads;
    std::function<void(std::string_view)> log;
};

// What a crash cut short in the last run: a bingo game or a slot spin under way, finished from what its steps stored,
// so that the pending win and the balance hold all that it won. For the start, before any scene.
void SettleWhatACrashCutShort();

class Application {
public:
    // Throws, with words for the player, when it can't start.
    Application(const Settings& settings, const Host& host);

    // One fixed step of logic; what it changed in the preferences is one transaction, which reaches the disk while
    // the step's picture is painted.
    void Step();
    // Until the last step's changes are on the disk, or have failed to get there.
    void AwaitDisk();

    // For an orderly end: false when some changes still couldn't be written.
    bool Flush();

    Services& services() { return services_; }

private:
    Services services_;
};

}  // namespace vorandel
