#include "online/accounts/playfab_link.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/logg.h"
#include "online/login/login_manager.h"
#include "online/login/pending_answer.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/requests.h"

namespace vorandel {
namespace {

BackendClient& Client() { return Service<BackendClient>(); }

// Logs the line, and then runs the action.
void Report(const std::string& line, const Action& action) {
    Logg::Log(PlayFabLink::Tag, line);
    Notify(action);
}

}  // namespace

void PlayFabLink::Link(const std::string& id, Action succeed, Action failed) {
    Client().Call(
        "LinkAndroidDeviceID", {{"AndroidDeviceId", id}, {"ForceLink", true}},
        [succeed](JsonView) { Report("LinkAndroidDeviceID succeed", succeed); },
        [succeed, failed](const BackendError& error) {
            if (error.code == BackendErrorCode::DeviceAlreadyLinked) {
                Report("LinkAndroidDeviceID already linked error=" + error.message, succeed);
            } else {
                Report("LinkAndroidDeviceID failed error=" + error.message, failed);
            }
        });
}

void PlayFabLink::Unlink(Action succeed, Action failed) {
    Client().Call(
        "UnlinkAndroidDeviceID", Json::object(), [succeed](JsonView) { Report("Unlink succeed", succeed); },
        [succeed, failed](const BackendError& error) {
            if (error.code == BackendErrorCode::AccountNotLinked) {
                Report("No account was linked", succeed);
            } else {
                Report("Unlink failed error=" + error.Report(), failed);
            }
        });
}

void PlayFabLink::CheckAndroidDeviceId(TextAction onsucceed, TextAction onfail) {
    if (!Client().IsLoggedIn()) return Logg::LogWarn(Tag, "CheckAndroidDeviceId failed not logged in");
    const auto read = [onsucceed, onfail](JsonView answer) {
        const JsonView id = answer["InfoResultPayload"]["AccountInfo"]["AndroidDeviceInfo"]["AndroidDeviceId"];
        if (id.IsText()) return Notify(onsucceed, id.Text());
        const std::string reason = "the account has no device";
        Logg::Log(Tag, "CheckAndroidDeviceId empty e=" + reason);
        Notify(onfail, reason);
    };
    Client().Call("GetPlayerCombinedInfo", {{"InfoRequestParameters", CombinedInfoRequest({"GetUserAccountInfo"})}},
                  read, WithMessage(onfail));
}

Routine PlayFabLink::Linking(std::string androidId) {
    PendingAnswer answer;
    Link(androidId, answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting();
    if (!answer.Succeeded()) LoginManager::LogOut();
}

Routine PlayFabLink::Unlinking() {
    PendingAnswer answer;
    Unlink(answer.OnSuccess(), answer.OnFailure());
    co_await answer.Waiting();
    if (!answer.Succeeded()) LoginManager::LogOut();
}

}  // namespace vorandel
