#include "online/accounts/legacy/check_linking.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/logg.h"
#include "online/accounts/playfab_link.h"
#include "platform/backend/backend_client.h"

namespace vorandel {

void CheckLinking(const LinkingActions& actions) {
    const auto read = [actions](JsonView answer) {
        Logg::Log(PlayFabLink::Tag, "CheckLinking succeed");
        const auto linkedTo = [&](const std::string& kind, const Action& action) {
            Logg::Log(PlayFabLink::Tag, "CheckLinking Accounnt Linked " + kind);
            Notify(actions.onCheckLink, true);
            Notify(actions.onLinked);
            Notify(action);
        };
        const JsonView account = answer["AccountInfo"];
        if (account["FacebookInfo"].IsObject()) return linkedTo("Facebook", actions.onLinkedFB);
        if (account["GoogleInfo"].IsObject()) return linkedTo("Google", actions.onLinkedGoogle);
        if (!account["PrivateInfo"]["Email"].Text().empty()) return linkedTo("Email", actions.onLinkedEmail);
        Notify(actions.onCheckLink, false);
        Notify(actions.onNotLinked);
    };
    Service<BackendClient>().Call("GetAccountInfo", Json::object(), read, [](const BackendError& error) {
        Logg::Log(PlayFabLink::Tag, "CheckLinking failed eror=" + error.Report());
    });
}

}  // namespace vorandel
