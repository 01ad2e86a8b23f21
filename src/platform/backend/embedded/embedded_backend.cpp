/*
 * Answers the service's calls inside the process, from a SQLite database. Requests wait in the
 * transport until Poll hands them one by one to Answer, which finds the route, opens a
 * transaction, works out the player from the ticket and runs the call. A normal return commits; a
 * refusal or database error leaves the transaction uncommitted and becomes an error envelope. The
 * calls share the database, the title settings and a clock that is kept in the settings table, so
 * it carries over between runs.
 */
#include "platform/backend/embedded/embedded_backend.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/backend/embedded/calls.h"
#include "platform/backend/issuer.h"

namespace vorandel {
namespace embedded {
namespace {

using enum BackendErrorCode;

// A device has one change of coins and one of score under way at a time, so a few suffice.
constexpr int kChangesRemembered = 64;

// Run at each opening. IF NOT EXISTS leaves a table that is already there untouched, so a column
// added here would not reach existing files without a step of its own in the constructor. An
// account starts with a NULL name, and UNIQUE lets any number of those stand side by side. SQLite
// fills in each serial when an insert leaves it out.
constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS issuers (public_key TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY, created TEXT NOT NULL, coins INTEGER NOT NULL, name TEXT COLLATE NOCASE UNIQUE,
        avatar_url TEXT, language TEXT, data_version INTEGER NOT NULL DEFAULT 0, rival INTEGER);
    CREATE TABLE IF NOT EXISTS identities (
        platform TEXT, id TEXT, player TEXT NOT NULL, PRIMARY KEY (platform, id), UNIQUE (player, platform));
    CREATE TABLE IF NOT EXISTS tickets (serial INTEGER PRIMARY KEY, digest TEXT NOT NULL UNIQUE, player TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS user_data (
        player TEXT, key TEXT, value TEXT NOT NULL, public INTEGER NOT NULL, updated TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS scores (version INTEGER, player TEXT, score INTEGER NOT NULL, PRIMARY KEY (version, player));
    CREATE TABLE IF NOT EXISTS inventory (
        player TEXT, item TEXT, uses INTEGER NOT NULL, price INTEGER NOT NULL, PRIMARY KEY (player, item));
    CREATE TABLE IF NOT EXISTS receipts (token_digest TEXT PRIMARY KEY, player TEXT NOT NULL, product TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS changes (serial INTEGER PRIMARY KEY, player TEXT NOT NULL, id TEXT NOT NULL,
        UNIQUE (player, id));
    CREATE TABLE IF NOT EXISTS events (
        serial INTEGER PRIMARY KEY, player TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time TEXT NOT NULL);
)";

struct Route {
    std::string_view name;
    Json (*carryOut)(Call&);
};

// The one list of what the backend can do: Serves and Answer both search it by name, so a new call
// needs only its handler and a row here. The order doesn't affect the search.
constexpr Route kRoutes[] = {
    {"AddUserVirtualCurrency", AddUserVirtualCurrency},
    {"GetAccountInfo", GetAccountInfo},
    {"GetLeaderboard", GetLeaderboard},
    {"GetLeaderboardAroundPlayer", GetLeaderboardAroundPlayer},
    {"GetPlayerCombinedInfo", GetPlayerCombinedInfo},
    {"GetPlayerProfile", GetPlayerProfile},
    {"GetTime", GetTime},
    {"GetTitleData", GetTitleData},
    {"GetUserData", GetUserData},
    {"GetUserInventory", GetUserInventory},
    {"LinkAndroidDeviceID", LinkAndroidDeviceID},
    {"LinkFacebookAccount", LinkFacebookAccount},
    {"LinkGameCenterAccount", LinkGameCenterAccount},
    {"LinkGooglePlayGamesServicesAccount", LinkGooglePlayGamesServicesAccount},
    {"LoginWithAndroidDeviceID", LoginWithAndroidDeviceID},
    {"LoginWithFacebook", LoginWithFacebook},
    {"LoginWithGameCenter", LoginWithGameCenter},
    {"LoginWithGooglePlayGamesServices", LoginWithGooglePlayGamesServices},
    {"PurchaseItem", PurchaseItem},
    {"SetProfileLanguage", SetProfileLanguage},
    {"SubtractUserVirtualCurrency", SubtractUserVirtualCurrency},
    {"UnlinkAndroidDeviceID", UnlinkAndroidDeviceID},
    {"UpdateAvatarUrl", UpdateAvatarUrl},
    {"UpdatePlayerStatistics", UpdatePlayerStatistics},
    {"UpdateUserData", UpdateUserData},
    {"UpdateUserTitleDisplayName", UpdateUserTitleDisplayName},
    {"ValidateGooglePlayPurchase", ValidateGooglePlayPurchase},
    {"WritePlayerEvent", WritePlayerEvent},
};

const Route& RouteOf(const std::string& name) {
    const auto route = std::ranges::find(kRoutes, name, &Route::name);
    if (route == std::end(kRoutes)) throw Refusal{InvalidParams, "Unknown call " + name};
    return *route;
}

}  // namespace

std::string Call::RequiredText(const std::string& field) const {
    std::string text = request[field].Text();
    if (text.empty()) throw Refusal{InvalidParams, field + " is required"};
    return text;
}

int Call::RequiredInt(const std::string& field) const {
    const std::optional<int> number = request[field].Int();
    if (!number) throw Refusal{InvalidParams, field + " must be a whole number"};
    return *number;
}

// During a login the caller isn't known yet, so this is empty if the request names nobody.
std::string Call::Subject() const {
    const std::string named = request["PlayFabId"].Text();
    return named.empty() ? player : named;
}

// One matching key is enough, as a shared file may list several issuers. With none listed, nothing
// passes.
bool Call::IsSignedByTrustedIssuer(const std::string& message, const std::string& signature) const {
    return std::ranges::any_of(database.Run("SELECT public_key FROM issuers"),
                               [&](const sql::Row& issuer) { return IsSignedBy(issuer.Text(0), message, signature); });
}

// A change without an identifier never counts as a repeat, so it is applied each time it arrives.
// Identifiers are kept per player, and only the newest 64: one that has since been pushed out
// would count as new.
bool IsRepeat(const Call& call) {
    const std::string id = call.request[kChangeIdField].Text();
    if (id.empty()) return false;
    // The insert is also the test: a known identifier is ignored, RETURNING then gives no row, and
    // the empty result means seen.
    const bool seen =
        call.database.Run("INSERT OR IGNORE INTO changes (player, id) VALUES (?, ?) RETURNING 1", call.player, id)
            .empty();
    if (!seen) {
        call.database.Run(
            "DELETE FROM changes WHERE serial IN "
            "(SELECT serial FROM changes WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
            call.player, kChangesRemembered);
    }
    return seen;
}

// A missing setting reads as 0. The constructor relies on this to recognise a file without
// deviceDigests, and Now to start without a clockServed.
std::int64_t Setting(sql::Database& database, const char* name) {
    const auto rows = database.Run("SELECT value FROM settings WHERE name = ?", name);
    return rows.empty() ? 0 : rows[0].Int(0);
}

// A list that is present but empty asks for nothing.
bool IsAskedFor(const std::string& key, JsonView keys) {
    return !keys.IsList() || std::ranges::count(keys.Items(), key, &JsonView::Text) > 0;
}

}  // namespace embedded

EmbeddedBackend::EmbeddedBackend(const std::string& file, TitleSettings title, std::uint64_t seed, const Device& device)
    : database_(file), title_(std::move(title)), device_(device) {
    // The tables, first settings and conversion are committed together, so a failure midway leaves
    // the file as it was and the next start can try again.
    sql::Transaction transaction(database_);
    database_.Execute(embedded::kSchema);
    if (database_.Run("SELECT 1 FROM settings").empty()) {
        // A new file holds no devices to convert, so it is marked as done at once and the step
        // below passes it by.
        database_.Run("INSERT INTO settings VALUES ('seed', ?), ('clockShift', 0), ('deviceDigests', 1)", seed);
        embedded::StartRanking(database_, Now());
    }
    // Only a file from before the digests lacks this setting. The conversion and its mark are in
    // one transaction, so it can't be done twice.
    if (embedded::Setting(database_, "deviceDigests") == 0) {
        embedded::DigestDeviceIdentities(database_);
        database_.Run("INSERT INTO settings VALUES ('deviceDigests', 1)");
    }
    transaction.Commit();
}

bool EmbeddedBackend::Serves(const std::string& call) {
    return std::ranges::count(embedded::kRoutes, call, &embedded::Route::name) > 0;
}

std::string EmbeddedBackend::Answer(const BackendRequest& request) {
    using namespace embedded;
    try {
        const Route& route = RouteOf(request.call);
        const Json body = ParseJson(request.body);
        if (!body.is_object()) throw Refusal{InvalidParams, "The request is not a JSON object"};

        // Opened after the route and body have been checked, so a malformed request never touches
        // the database. Leaving the block by an exception skips Commit, and the call's changes are
        // undone, the noted time included.
        sql::Transaction transaction(database_);
        // The time is read once, so everything that the call writes carries the same one.
        Call call{.database = database_, .title = title_, .now = Now(), .request = JsonView(body)};
        // Whatever the device's clock does, this one never goes back below a time that it has served.
        database_.Run("INSERT OR REPLACE INTO settings VALUES ('clockServed', ?)", call.now.time_since_epoch().count());
        // A login has no ticket yet; its handler fills in the player.
        if (!IsLoginCall(request.call)) call.player = PlayerOfTicket(database_, request.credential);
        const Json data = route.carryOut(call);
        transaction.Commit();
        return SuccessEnvelope(data);
    } catch (const Refusal& refusal) {
        return ErrorEnvelope(refusal.code, refusal.message);
    } catch (const sql::Error& error) {
        return ErrorEnvelope(ServiceUnavailable, error.what());
    }
}

void EmbeddedBackend::TrustIssuer(const std::string& publicKey) {
    database_.Run("INSERT OR IGNORE INTO issuers VALUES (?)", publicKey);
}

// If 12:00 has been served and the device's clock is set back to 11:00, this stays at 12:00 until
// the clock has passed it.
DateTime EmbeddedBackend::Now() {
    const DateTime clock = device_.UtcNow() + TimeSpan(embedded::Setting(database_, "clockShift"));
    return std::max(clock, DateTime(TimeSpan(embedded::Setting(database_, "clockServed"))));
}

// Shifts add up and stay in the file. A shift backwards can't take Now below the last time served.
void EmbeddedBackend::MoveClock(TimeSpan shift) {
    database_.Run("UPDATE settings SET value = value + ? WHERE name = 'clockShift'", shift.count());
}

int EmbeddedBackend::CoinsOf(const std::string& playerId) { return embedded::Balance(database_, playerId); }

// Sets the balance outright, outside the record of changes. An unknown player is silently passed
// over.
void EmbeddedBackend::SetCoins(const std::string& playerId, int coins) {
    database_.Run("UPDATE accounts SET coins = ? WHERE id = ?", coins, playerId);
}

// Nothing is answered here, so a handler never runs inside the call that sent its request.
void EmbeddedTransport::Send(BackendRequest request, Reply reply) {
    waiting_.emplace_back(std::move(request), std::move(reply));
}

void EmbeddedTransport::Poll() {
    // The queue is emptied before the first reply runs. A handler may send again, and that request
    // joins the new queue for the next Poll instead of altering the list being walked.
    for (const auto& [request, reply] : std::exchange(waiting_, {})) reply(backend_.Answer(request));
}

}  // namespace vorandel
