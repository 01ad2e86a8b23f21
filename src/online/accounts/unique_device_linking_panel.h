// The rule that a social account is played on one device at a time. A login on another device asks on this screen
// whether to move the account there; the device that has lost it finds out by a watch, and logs out.
#pragma once

#include <string>

#include "foundation/screens/game_screen.h"

namespace vorandel {

class Button;

class UniqueDeviceLinkingPanel final : public GameScreen<UniqueDeviceLinkingPanel> {
public:
    static constexpr const char* Tag = "UniqueDeviceLinkingPanel";

    Button* confirm = nullptr;
    Button* close = nullptr;
    Button* no = nullptr;

    // What this device is known by on a social account, and to its guest account. Both are secrets.
    static std::string GetDeviceAndroidDeviceId();
    static std::string GetAndroidDeviceIdGuest() { return GetDeviceAndroidDeviceId() + "_Guest"; }

    // A step after login. It ends with the account on this device, or with the player logged out.
    static Routine ProcessingUniqueDevice();
    // One watch serves every login of a run.
    static void StartCheckUniqueDevice();

    bool DestroyOnClose() const override { return true; }

private:
    static Routine AskingUserLinkNewDevice();

    void OnStart() override;
    void OnClickConfirm();
    void OnClickClose();

    bool clickedConfirm = false;
};

void BuildUniqueDeviceLinkingPanel(Node& root);

}  // namespace vorandel
