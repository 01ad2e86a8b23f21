// The online services on an embedded backend, without a scene.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>

#include "foundation/prefs.h"
#include "online/services/online_services.h"
#include "online/services/playfab_manager.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/backend_setup.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/downloads/simulated_downloads.h"
#include "platform/temp_folder.h"
#include "support/bare_services.h"

namespace vorandel {

// Answers every request with the next of the data that a test has lined up.
struct CannedTransport : BackendTransport {
    void Send(BackendRequest, Reply reply) override { waiting.push_back(std::move(reply)); }
    void Poll() override {
        for (const Reply& reply : std::exchange(waiting, {})) {
            reply(SuccessEnvelope(data.empty() ? Json() : Json::parse(data.front())));
            if (!data.empty()) data.pop_front();
        }
    }
    bool IsReachable() const override { return true; }

    std::deque<std::string> data;
    std::vector<Reply> waiting;
};

class OnlineTest : public testing::Test, public BareServices {
protected:
    OnlineTest() {
        const TempFolder folder;
        std::ofstream(folder.PathOf("title.json")) << R"({"Catalog": [{"ItemId": "hat", "Price": 10}]})";
        InstallBackend(services, {.titleDataFile = folder.PathOf("title.json")}, "", 1);
        services.Emplace<PictureDownloads, SimulatedDownloads>();
        ConnectOnlineServices();
        PlayFabManager::SetupTitleID();
        Service<BackendClient>().onTrace.Connect(
            [this](const std::string& line) { trace.push_back(Json::parse(line)); });
    }

    static BackendFaults& faults() { return Service<BackendFaults>(); }
    static int BackendCoins() { return Service<EmbeddedBackend>().CoinsOf(PlayFabManager::loginData()->playfabId); }

    void Wait(double seconds = 1) {
        constexpr double kStep = 0.125;
        for (double passed = 0; passed < seconds; passed += kStep) {
            device.Advance(FromSeconds(kStep));
            Service<BackendClient>().Poll();
            // As the application does at the end of each step.
            store.Commit();
        }
    }

    void LogIn(const std::string& deviceId = "phone") {
        PlayFabManager::LoginGuest(deviceId, [] { Prefs::SetCreditos(PlayFabManager::loginData()->currency); });
        Wait();
        trace.clear();
    }

    // From here on the backend says whatever `canned` is told to.
    void LogInToCannedBackend(const std::string& loginPayload = "{}") {
        services.Emplace<BackendClient>(canned);
        canned.data = {R"({"SessionTicket": "t", "PlayFabId": "P", "InfoResultPayload": )" + loginPayload + "}"};
        LogIn();
    }

    // The requests of that call that have ended since the login.
    std::vector<Json> Sent(const std::string& call) const {
        std::vector<Json> requests;
        for (const Json& exchange : trace) {
            if (exchange["call"] == call) requests.push_back(exchange["request"]);
        }
        return requests;
    }

    // An action that notes its name in `heard`, with its argument when it has one.
    auto Hear(const std::string& name) {
        return [this, name](const auto&... argument) { heard.push_back((name + ... + (' ' + Json(argument).dump()))); };
    }

    std::vector<Json> trace;
    std::vector<std::string> heard;
    CannedTransport canned;
};

}  // namespace vorandel
