// The backend service in the game's own process, on a SQLite file. It answers the same JSON calls by the same rules, so
// the game needs no set-up and no network. Several copies of the game may share one file, as devices share a service.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/json_view.h"
#include "platform/backend/transport.h"
#include "platform/device.h"
#include "platform/sqlite.h"

namespace vorandel {

// What an operator would set up for the title.
struct TitleSettings {
    int startingCoins = 0;
    // Remote configuration. "Catalog" lists what `PurchaseItem` sells: [{"ItemId": ..., "Price": ..., "Uses": ...}].
    TextMap titleData;
};

class EmbeddedBackend {
public:
    // A new file takes its player ids and its rivals from the seed. Throws when the file can't be used.
    EmbeddedBackend(const std::string& file, TitleSettings title, std::uint64_t seed, const Device& device);

    static bool Serves(const std::string& call);
    // Carries the request out, wholly or not at all, and returns the answer in its envelope.
    std::string Answer(const BackendRequest& request);

    // From now on, what this issuer signs is accepted, by every copy of the game that shares the file.
    void TrustIssuer(const std::string& publicKey);

    DateTime Now();
    // Sets the backend's clock apart from the device's. The shift is kept in the file.
    void MoveClock(TimeSpan shift);
    // As an operator would, until the backend is closed. The game sees it at its next login.
    void SetTitleData(const std::string& key, std::string value) { title_.titleData[key] = std::move(value); }
    // For checks; 0 for an unknown player.
    int CoinsOf(const std::string& playerId);
    // As an operator would.
    void SetCoins(const std::string& playerId, int coins);

private:
    sql::Database database_;
    TitleSettings title_;
    const Device& device_;
};

// A request is carried out in the step that delivers its answer, so no crash between steps can part the two.
class EmbeddedTransport : public BackendTransport {
public:
    explicit EmbeddedTransport(EmbeddedBackend& backend) : backend_(backend) {}

    void Send(BackendRequest request, Reply reply) override;
    void Poll() override;
    bool IsReachable() const override { return true; }

private:
    EmbeddedBackend& backend_;
    std::vector<std::pair<BackendRequest, Reply>> waiting_;
};

}  // namespace vorandel
