/*
 * Compares the running build with the configured version and, if it is older, holds the player at
 * a message whose button opens the store page. The check goes on to the lock-out only when both
 * texts can be read, so an empty or malformed setting locks nobody out.
 */
#include "online/shop/force_version_manager.h"

#include <array>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/build_info.h"
#include "foundation/behaviour_extensions.h"
#include "foundation/bingo_config.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/popups/message_manager.h"
#include "foundation/strings.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/settings/publisher.h"
#include "platform/device.h"

namespace vorandel::ForceVersionManager {
namespace {

constexpr float kStopDelay = 1;

using Version = std::array<int, 3>;

// A missing third number counts as 0, so "1.4" equals "1.4.0". One piece, four pieces, or a piece
// that is no number or is negative gives no version at all.
std::optional<Version> ParseVersion(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '.');
    Version version{};
    if (pieces.size() < 2 || pieces.size() > version.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        version[i] = ParseInt(pieces[i]).value_or(-1);
        if (version[i] < 0) return std::nullopt;
    }
    return version;
}

void OpenStorePage() {
    const Publisher publisher = Publisher::Load();
    Service<Device>().OpenUrl(publisher.storePage + publisher.applicationId);
}

void StopGame() {
    AudioListener::SetVolume(0);
    Time::SetScale(0);
}

}  // namespace

bool IsOlder(std::string_view version, std::string_view than) {
    const auto own = ParseVersion(version), other = ParseVersion(than);
    // The numbers are compared from left to right, not as text: 1.9.3 is older than 1.10, because
    // 9 is less than 10. Equal versions are not older.
    return own && other && *own < *other;
}

Routine CheckingForceVersion() {
    const std::string forced = BingoConfig::Instance().ForceVersion;
    if (!IsOlder(AppState<BuildInfo>().version, forced)) co_return;

    LoadSpinManager::instance().Hide();
    MessageManager& message = MessageManager::instance();
    // Connected once, outside the loop, so showing the message again doesn't add a second opening
    // of the page.
    message.continueButton->onClick.Connect(OpenStorePage);
    ExecuteIn(message, kStopDelay, StopGame);
    // Whatever else is said meanwhile, the pop-up comes back to this.
    const std::string text = Localized("NOVA VERSAO DISPONIVEL") + " " + forced;
    while (true) {
        if (!MessageManager::IsSaying(text)) message.Show(text, {}, false, true, Localized("Atualizar"));
        co_await NextFrame();
    }
}

}  // namespace vorandel::ForceVersionManager
