// Logins, tickets, linked identities and profiles.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "platform/backend/embedded/calls.h"
#include "platform/backend/issuer.h"
#include "platform/install_secret.h"

namespace vorandel::embedded {
namespace {

using enum BackendErrorCode;

// A seventeenth ticket pushes out the player's oldest, and a device still using that one has to
// log in again.
constexpr int kTicketsPerPlayer = 16;
constexpr int kShortestName = 3;
constexpr int kLongestName = 25;

// A kind of identity, of which an account holds at most one, and where the account information shows it.
struct Platform {
    // Also the key stored in the identities table, so changing it would cut accounts off from the
    // rows already written.
    const char* name;
    const char* info;
    const char* idField;
};

constexpr Platform kDevice{"AndroidDevice", "AndroidDeviceInfo", "AndroidDeviceId"};
constexpr Platform kFacebook{"Facebook", "FacebookInfo", "FacebookId"};
constexpr Platform kGoogle{"GooglePlayGames", "GooglePlayGamesInfo", "GooglePlayGamesPlayerId"};
constexpr Platform kGameCenter{"GameCenter", "GameCenterInfo", "GameCenterId"};
// Account information and profiles walk this list. A kind left out could still be attached, but
// neither would show it.
constexpr Platform kPlatforms[] = {kDevice, kFacebook, kGoogle, kGameCenter};

struct Identity {
    Platform platform;
    std::string id;
};

// No rows and an empty text come back alike, so callers test for absence with empty().
std::string FirstText(const std::vector<sql::Row>& rows) { return rows.empty() ? std::string() : rows[0].Text(0); }

// Empty when nobody holds it.
std::string HolderOf(const Call& call, const Identity& identity) {
    return FirstText(call.database.Run("SELECT player FROM identities WHERE platform = ? AND id = ?",
                                       identity.platform.name, identity.id));
}

// Empty when the caller holds none.
std::string HeldId(const Call& call, const Platform& platform) {
    return FirstText(
        call.database.Run("SELECT id FROM identities WHERE player = ? AND platform = ?", call.player, platform.name));
}

// Takes the identity from whoever holds it, and puts it in place of the caller's own of that kind.
void Attach(const Call& call, const Identity& identity) {
    // Two unique keys do the work of REPLACE: (platform, id) removes the other holder's row, and
    // (player, platform) the caller's former one. If A holds X and B holds Y, attaching Y to A
    // leaves A with Y and B with nothing of that kind.
    call.database.Run("INSERT OR REPLACE INTO identities VALUES (?, ?, ?)", identity.platform.name, identity.id,
                      call.player);
}

// A token is the user's identifier, the separator and a signature. It is split at the first
// separator, so an identifier can't contain one. The signed message is rebuilt from the provider
// and the identifier, and must match a key in the issuers table. A missing field is refused as
// InvalidParams, every later failure with the given refusal.
std::string VerifiedUser(const Call& call, IdentityProvider provider, const char* field, const Refusal& refusal) {
    const std::string token = call.RequiredText(field);
    const std::size_t separator = token.find(kTokenSeparator);
    if (separator == std::string::npos) throw refusal;
    std::string userId = token.substr(0, separator);
    if (!call.IsSignedByTrustedIssuer(TokenMessage(provider, userId), token.substr(separator + 1))) throw refusal;
    return userId;
}

// A device's identifier is a guest's whole credential, so only its digest is kept, and shown.
Identity DeviceIdentity(const Call& call) { return {kDevice, Digest(call.RequiredText("AndroidDeviceId"))}; }

Identity FacebookIdentity(const Call& call) {
    const Refusal refusal{InvalidFacebookToken, "The access token is not valid"};
    return {kFacebook, VerifiedUser(call, IdentityProvider::Facebook, "AccessToken", refusal)};
}

Identity GoogleIdentity(const Call& call) {
    const Refusal refusal{InvalidGooglePlayGamesServerAuthCode, "The server auth code is not valid"};
    return {kGoogle, VerifiedUser(call, IdentityProvider::GooglePlayGames, "ServerAuthCode", refusal)};
}

// The login and the link call name the player's field differently, hence the parameter. Only that
// field is refused by name when it is missing; the others go into the signature check as they are
// read.
Identity GameCenterIdentity(const Call& call, const char* idField) {
    const GameCenterProof proof{.playerId = call.RequiredText(idField),
                                .timestamp = call.request["Timestamp"].Text(),
                                .salt = call.request["Salt"].Text(),
                                .signature = call.request["Signature"].Text()};
    if (!call.IsSignedByTrustedIssuer(ProofMessage(proof), proof.signature)) {
        throw Refusal{GameCenterAuthenticationFailed, "The identity proof is not valid"};
    }
    return {kGameCenter, proof.playerId};
}

// Only a digest is stored, so the file gives no ticket away.
std::string IssueTicket(const Call& call) {
    std::string ticket = RandomSecret();
    call.database.Run("INSERT INTO tickets (digest, player) VALUES (?, ?)", Digest(ticket), call.player);
    // Sorted newest first, the player's first 16 tickets are skipped and the rest deleted: with 17
    // rows, the one with the lowest serial goes. LIMIT -1 means no limit, and is there because
    // SQLite accepts OFFSET only after a LIMIT.
    call.database.Run(
        "DELETE FROM tickets WHERE serial IN "
        "(SELECT serial FROM tickets WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        call.player, kTicketsPerPlayer);
    return ticket;
}

// Account information holds the device identifier, which is a guest's credential.
void RequireOwnAccount(const Call& call) {
    if (call.Subject() != call.player) throw Refusal{InvalidParams, "Only the caller's own account can be read"};
}

// A kind of identity that the player doesn't hold is left out altogether instead of appearing
// empty. The device's entry shows the stored digest.
Json AccountInfo(const Call& call) {
    Json info = {{"PlayFabId", call.player},
                 {"Created", FirstText(call.database.Run("SELECT created FROM accounts WHERE id = ?", call.player))},
                 {"PrivateInfo", Json::object()}};
    for (const Platform& platform : kPlatforms) {
        if (const std::string id = HeldId(call, platform); !id.empty()) info[platform.info][platform.idField] = id;
    }
    return info;
}

// Each section appears only when its flag in InfoRequestParameters is true, while the two versions
// are always there. The sections are read for call.player, so a login must settle the player
// before it calls this.
Json CombinedInfo(const Call& call) {
    const JsonView wanted = call.request["InfoRequestParameters"];
    Json info = {{"UserDataVersion", UserDataVersion(call, call.player)}, {"UserReadOnlyDataVersion", 0}};
    if (wanted["GetUserAccountInfo"].IsTrue()) info["AccountInfo"] = AccountInfo(call);
    if (wanted["GetUserData"].IsTrue()) info["UserData"] = UserData(call, call.player, wanted["UserDataKeys"]);
    if (wanted["GetTitleData"].IsTrue()) info["TitleData"] = TitleData(call, wanted["TitleDataKeys"]);
    if (wanted["GetUserInventory"].IsTrue()) info["UserInventory"] = Inventory(call);
    if (wanted["GetUserVirtualCurrency"].IsTrue()) {
        info["UserVirtualCurrency"][kCoinsKey] = Balance(call.database, call.player);
    }
    if (wanted["GetPlayerProfile"].IsTrue()) {
        info["PlayerProfile"] = Profile(call, call.player, wanted["ProfileConstraints"]);
    }
    if (wanted["GetPlayerStatistics"].IsTrue()) {
        info["PlayerStatistics"] = Statistics(call, wanted["PlayerStatisticNames"]);
    }
    return info;
}

// The identity has been proven by the time this runs. An unknown one gets an account only if the
// request has CreateAccount set. call.player must be set before the ticket is issued and the
// information gathered, as both work on it. The account, identity and ticket share the caller's
// transaction, so a failure further on leaves none of them behind.
Json LogIn(Call& call, const Identity& identity) {
    call.RequiredText("TitleId");
    call.player = HolderOf(call, identity);
    const bool isNew = call.player.empty();
    if (isNew) {
        if (!call.request["CreateAccount"].IsTrue()) throw Refusal{AccountNotFound, "User not found"};
        call.player = CreateAccount(call.database, call.title.startingCoins, call.now);
        Attach(call, identity);
    }
    // The answer carries the ticket itself, as both the session ticket and the entity token, while
    // the table keeps its digest.
    const std::string ticket = IssueTicket(call);
    return {{"PlayFabId", call.player},
            {"NewlyCreated", isNew},
            {"SessionTicket", ticket},
            {"EntityToken", {{"EntityToken", ticket}}},
            {"InfoResultPayload", CombinedInfo(call)}};
}

// An identity that is free, or already the caller's, is simply attached. One held by another
// account is refused with the given code, unless ForceLink is true; Attach then takes it from that
// account.
Json Link(const Call& call, const Identity& identity, BackendErrorCode whenClaimed) {
    const std::string holder = HolderOf(call, identity);
    if (!holder.empty() && holder != call.player && !call.request["ForceLink"].IsTrue()) {
        throw Refusal{whenClaimed, "Already linked to another account"};
    }
    Attach(call, identity);
    return Json::object();
}

// An account's own identity is never swapped here, even with ForceLink, which only settles a claim
// by another account. A caller who holds Facebook user A is refused when linking B, but may link A
// again without harm.
Json LinkSocial(const Call& call, const Identity& identity) {
    const std::string held = HeldId(call, identity.platform);
    if (!held.empty() && held != identity.id) throw Refusal{AccountAlreadyLinked, "The account is already linked"};
    return Link(call, identity, LinkedAccountAlreadyClaimed);
}

// In UTF-8 each byte of the form 10xxxxxx continues a character, so counting the other bytes
// counts code points. The two bytes C3 A9, for é, count as one. An accent sent as a separate
// combining mark counts as a character of its own.
int CountCharacters(const std::string& utf8) {
    return static_cast<int>(std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

// Must run once per file: a second pass would digest the digests, and no guest's device would
// match its account again. The deviceDigests setting guards against that.
void DigestDeviceIdentities(sql::Database& database) {
    for (const sql::Row& row : database.Run("SELECT id FROM identities WHERE platform = ?", kDevice.name)) {
        database.Run("UPDATE identities SET id = ? WHERE platform = ? AND id = ?", Digest(row.Text(0)), kDevice.name,
                     row.Text(0));
    }
}

std::string CreateAccount(sql::Database& database, int coins, DateTime now) {
    // The number of accounts serves as the next serial: 0 for the first, 1 for the second. This
    // relies on accounts staying in the table. With serials 0, 1 and 2 in use, deleting the first
    // would bring the count back to 2, and the next account would draw the third one's identifier
    // and fail on the primary key.
    const auto serial = static_cast<std::uint64_t>(database.Run("SELECT count(*) FROM accounts")[0].Int(0));
    const auto seed = static_cast<std::uint64_t>(Setting(database, "seed"));
    // The identifier follows from the file's seed and the serial alone, and is padded with zeros
    // to 16 hexadecimal digits.
    std::string player = fmt::format("{:016X}", Random(Random(seed).Next() + serial).Next());
    database.Run("INSERT INTO accounts (id, created, coins) VALUES (?, ?, ?)", player, ToWireDate(now), coins);
    return player;
}

// Sending no ticket and sending an unknown one are refused with different codes. The second also
// covers a ticket that newer logins have pushed out of the table.
std::string PlayerOfTicket(sql::Database& database, const std::string& ticket) {
    if (ticket.empty()) throw Refusal{NotAuthenticated, "This call needs a login"};
    std::string player = FirstText(database.Run("SELECT player FROM tickets WHERE digest = ?", Digest(ticket)));
    if (player.empty()) throw Refusal{InvalidSessionTicket, "The session ticket is not valid"};
    return player;
}

// In each of these logins the identity is worked out before LogIn starts, so a bad token or proof
// is refused before an account is looked up or created.
Json LoginWithAndroidDeviceID(Call& call) { return LogIn(call, DeviceIdentity(call)); }
Json LoginWithFacebook(Call& call) { return LogIn(call, FacebookIdentity(call)); }
Json LoginWithGooglePlayGamesServices(Call& call) { return LogIn(call, GoogleIdentity(call)); }
Json LoginWithGameCenter(Call& call) { return LogIn(call, GameCenterIdentity(call, "PlayerId")); }

Json LinkFacebookAccount(Call& call) { return LinkSocial(call, FacebookIdentity(call)); }
Json LinkGooglePlayGamesServicesAccount(Call& call) { return LinkSocial(call, GoogleIdentity(call)); }
Json LinkGameCenterAccount(Call& call) { return LinkSocial(call, GameCenterIdentity(call, "GameCenterId")); }

// Unlike the social links, this one replaces a different device that the account already holds.
// Only linking the very same device again is refused. A device held by another account still needs
// ForceLink.
Json LinkAndroidDeviceID(Call& call) {
    const Identity device = DeviceIdentity(call);
    if (HeldId(call, kDevice) == device.id) throw Refusal{DeviceAlreadyLinked, "The device is already linked"};
    return Link(call, device, LinkedDeviceAlreadyClaimed);
}

// Naming the device is optional, and without a name whichever one is held goes. A name is digested
// before it is compared, because the table holds digests.
Json UnlinkAndroidDeviceID(Call& call) {
    const std::string held = HeldId(call, kDevice);
    const std::string named = call.request["AndroidDeviceId"].Text();
    if (held.empty()) throw Refusal{AccountNotLinked, "The account has no device"};
    if (!named.empty() && Digest(named) != held) throw Refusal{DeviceNotLinked, "That device is not linked"};
    call.database.Run("DELETE FROM identities WHERE player = ? AND platform = ?", call.player, kDevice.name);
    return Json::object();
}

Json GetAccountInfo(Call& call) {
    RequireOwnAccount(call);
    return {{"AccountInfo", AccountInfo(call)}};
}

Json GetPlayerCombinedInfo(Call& call) {
    RequireOwnAccount(call);
    return {{"PlayFabId", call.player}, {"InfoResultPayload", CombinedInfo(call)}};
}

// Without constraints the profile shows the player and the name. Once constraints are given, each
// part, the name included, has to be asked for. An empty name or picture is left out.
Json Profile(const Call& call, const std::string& player, JsonView constraints) {
    const auto rows = call.database.Run("SELECT name, avatar_url FROM accounts WHERE id = ?", player);
    if (rows.empty()) throw Refusal{PlayerNotInGame, "No such player"};
    const std::string name = rows[0].Text(0);
    const std::string avatarUrl = rows[0].Text(1);

    Json profile = {{"PlayerId", player}};
    const bool showName = !constraints.Exists() || constraints["ShowDisplayName"].IsTrue();
    if (showName && !name.empty()) profile["DisplayName"] = name;
    if (constraints["ShowAvatarUrl"].IsTrue() && !avatarUrl.empty()) profile["AvatarUrl"] = avatarUrl;

    const bool showLinks = constraints["ShowLinkedAccounts"].IsTrue();
    const bool showAddresses = constraints["ShowContactEmailAddresses"].IsTrue();
    // Asking for a private part of someone else's profile refuses the whole call instead of
    // dropping that part.
    if ((showLinks || showAddresses) && player != call.player) {
        throw Refusal{RequestViewConstraintParamsNotAllowed, "That part of a profile is private"};
    }
    // No addresses are stored, so the list is always empty.
    if (showAddresses) profile["ContactEmailAddresses"] = Json::array();
    if (showLinks) {
        Json& links = profile["LinkedAccounts"] = Json::array();
        for (const Platform& platform : kPlatforms) {
            const std::string id = HeldId(call, platform);
            if (!id.empty()) links.push_back({{"Platform", platform.name}, {"PlatformUserId", id}});
        }
    }
    return profile;
}

// No ownership check is needed here as it is in GetAccountInfo: Profile itself refuses the private
// parts of another player.
Json GetPlayerProfile(Call& call) {
    return {{"PlayerProfile", Profile(call, call.Subject(), call.request["ProfileConstraints"])}};
}

Json UpdateUserTitleDisplayName(Call& call) {
    const std::string name = call.RequiredText("DisplayName");
    // The limits are in characters, not bytes, so 25 characters of three bytes each, 75 bytes in
    // all, still pass.
    if (const int length = CountCharacters(name); length < kShortestName || length > kLongestName) {
        throw Refusal{InvalidParams, fmt::format("A name has {} to {} characters", kShortestName, kLongestName)};
    }
    // The name column ignores the case of ASCII letters, so Ann is taken once somebody is called
    // ann. Leaving out the caller's own row lets a player change the case of their own name.
    // Without this query the column's UNIQUE rule would still stop a duplicate, but as a database
    // error, which is answered as ServiceUnavailable.
    if (!call.database.Run("SELECT 1 FROM accounts WHERE name = ? AND id != ?", name, call.player).empty()) {
        throw Refusal{NameNotAvailable, "Name not available"};
    }
    call.database.Run("UPDATE accounts SET name = ? WHERE id = ?", name, call.player);
    return {{"DisplayName", name}};
}

Json UpdateAvatarUrl(Call& call) {
    // An empty address removes the picture.
    const JsonView url = call.request["ImageUrl"];
    // RequiredText would refuse an empty address, which is valid here, so only the type is
    // checked.
    if (!url.IsText()) throw Refusal{InvalidParams, "ImageUrl is required"};
    call.database.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", url.Text(), call.player);
    return Json::object();
}

Json SetProfileLanguage(Call& call) {
    call.database.Run("UPDATE accounts SET language = ? WHERE id = ?", call.RequiredText("Language"), call.player);
    return {{"OperationResult", "Updated"}};
}

}  // namespace vorandel::embedded
