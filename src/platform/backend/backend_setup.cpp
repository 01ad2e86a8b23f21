/*
 * Puts one of two transports beneath the backend client: HTTPS when a title identifier is set,
 * otherwise an in-process backend over a database file. The settings, analytics and issuer are
 * installed first, because opening the embedded backend looks the issuer up for its public key.
 * The transport then goes inside the fault layer, and the client is built on that layer, so its
 * requests pass through it with either backend.
 */
#include "platform/backend/backend_setup.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/assets.h"
#include "platform/backend/backend_client.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/backend/https_transport.h"
#include "platform/backend/issuer.h"
#include "platform/install_secret.h"
#include "platform/providers/analytics.h"

namespace vorandel {
namespace {

constexpr const char* kIssuerFileName = "/issuer-key";

TextMap ReadTitleData(const std::string& path) {
    if (path.empty()) return {};
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error("can't read the title data in " + path);
    const Json json = ParseJson(*text);
    if (!json.is_object()) throw std::runtime_error("the title data in " + path + " is not a JSON object");

    // Text is kept without its quotes, anything else as JSON: {"A": "x", "B": 5} gives A the text
    // x and B the text 5.
    TextMap titleData;
    for (const auto& [key, value] : JsonView(json).Members())
        titleData[key] = value.IsText() ? value.Text() : value.Dump();
    return titleData;
}

std::unique_ptr<BackendTransport> OpenEmbedded(Services& services, const BackendSettings& settings,
                                               const std::string& dataFolder, std::uint64_t seed) {
    if (settings.startingCoins < 0) throw std::runtime_error("the starting coins can't be negative");
    std::string file = settings.backendFile;
    // With neither a named file nor a data folder, the accounts live in memory and are gone when
    // the database closes.
    if (file.empty()) file = dataFolder.empty() ? sql::Database::kInMemory : dataFolder + "/" + kBackendFileName;
    const TitleSettings title{settings.startingCoins, ReadTitleData(settings.titleDataFile)};
    try {
        auto& backend = services.Emplace<EmbeddedBackend>(file, title, seed, Service<Device>());
        // Done at each start, since copies of the game that share a file may each bring an issuer
        // of their own. A key already there is ignored.
        backend.TrustIssuer(Service<LocalIssuer>().PublicKey());
        return std::make_unique<EmbeddedTransport>(backend);
    } catch (const sql::Error& error) {
        // The file is left as it is: it holds the accounts, and may yet be mended or restored.
        throw std::runtime_error("can't use the backend file " + file + ": " + error.what());
    }
}

}  // namespace

void InstallBackend(Services& services, const BackendSettings& settings, const std::string& dataFolder,
                    std::uint64_t seed) {
    services.Emplace<BackendSettings>(settings);
    services.Emplace<Analytics, LocalAnalytics>();
    services.Emplace<LocalIssuer>(InstallSecret(dataFolder.empty() ? "" : dataFolder + kIssuerFileName).Value());
    std::unique_ptr<BackendTransport> transport =
        settings.titleId.empty() ? OpenEmbedded(services, settings, dataFolder, seed)
                                 : std::make_unique<HttpsTransport>(HttpsTransport::ServiceUrl(settings.titleId));
    services.Emplace<BackendClient>(services.Emplace<BackendFaults>(std::move(transport), Service<Device>()));
}

}  // namespace vorandel
