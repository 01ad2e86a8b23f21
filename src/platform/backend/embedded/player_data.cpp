// User data, title data, events and the time.
#include <nlohmann/json.hpp>

#include "platform/backend/embedded/calls.h"

namespace vorandel::embedded {
namespace {

// The limit is on the whole table and not on each player, so a busy player's events push out those
// of the others.
constexpr int kEventsKept = 1000;

void RemoveUserData(const Call& call, const std::string& key) {
    call.database.Run("DELETE FROM user_data WHERE player = ? AND key = ?", call.player, key);
}

}  // namespace

// A caller sees all of their own records but only the public ones of someone else: the second
// parameter is true just when the player asked about is the caller, and it then lets private rows
// through.
Json UserData(const Call& call, const std::string& player, JsonView keys) {
    Json records = Json::object();
    for (const sql::Row& row :
         call.database.Run("SELECT key, value, public, updated FROM user_data WHERE player = ? AND (public OR ?)",
                           player, player == call.player)) {
        if (!IsAskedFor(row.Text(0), keys)) continue;
        records[row.Text(0)] = {
            {"Value", row.Text(1)}, {"Permission", row.Int(2) ? "Public" : "Private"}, {"LastUpdated", row.Text(3)}};
    }
    return records;
}

// The lookup doubles as the check that the account exists. GetUserData calls it first, since an
// unknown player would otherwise look like one without data.
std::int64_t UserDataVersion(const Call& call, const std::string& player) {
    const auto rows = call.database.Run("SELECT data_version FROM accounts WHERE id = ?", player);
    if (rows.empty()) throw Refusal{BackendErrorCode::AccountNotFound, "User not found"};
    return rows[0].Int(0);
}

Json GetUserData(Call& call) {
    const std::int64_t version = UserDataVersion(call, call.Subject());
    const Json records = UserData(call, call.Subject(), call.request["Keys"]);
    return {{"DataVersion", version}, {"Data", records}};
}

Json UpdateUserData(Call& call) {
    const bool isPublic = call.request["Permission"].Text() == "Public";
    // A key with a value is written, and one without is deleted. A refusal can come after earlier
    // keys were written, so this relies on the request being undone as a whole.
    for (const auto& [key, value] : call.request["Data"].Members()) {
        if (key.empty() || (value.Exists() && !value.IsText())) {
            throw Refusal{BackendErrorCode::InvalidParams, "User data are texts under keys that aren't empty"};
        }
        if (value.Exists()) {
            call.database.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?, ?, ?)", call.player, key, value.Text(),
                              isPublic, ToWireDate(call.now));
        } else {
            RemoveUserData(call, key);
        }
    }
    // Runs after the writes, so a key named in both Data and KeysToRemove ends up removed.
    for (const JsonView key : call.request["KeysToRemove"].Items()) RemoveUserData(call, key.Text());
    // Goes up once per request, however many keys it touches, and is read back only afterwards, so
    // the answer carries the new version.
    call.database.Run("UPDATE accounts SET data_version = data_version + 1 WHERE id = ?", call.player);
    return {{"DataVersion", UserDataVersion(call, call.player)}};
}

Json TitleData(const Call& call, JsonView keys) {
    Json values = Json::object();
    for (const auto& [key, value] : call.title.titleData) {
        if (IsAskedFor(key, keys)) values[key] = value;
    }
    return values;
}

Json GetTitleData(Call& call) { return {{"Data", TitleData(call, call.request["Keys"])}}; }

Json GetTime(Call& call) { return {{"Time", ToWireDate(call.now)}}; }

Json WritePlayerEvent(Call& call) {
    const JsonView body = call.request["Body"];
    if (body.Exists() && !body.IsObject()) throw Refusal{BackendErrorCode::InvalidEventField, "Body must be an object"};
    const auto added = call.database.Run("INSERT INTO events VALUES (NULL, ?, ?, ?, ?) RETURNING serial", call.player,
                                         call.RequiredText("EventName"), body.Dump(), ToWireDate(call.now));
    const std::int64_t serial = added[0].Int(0);
    // With serial 1500 this deletes everything up to 500 and leaves 501 to 1500, at most
    // kEventsKept rows.
    call.database.Run("DELETE FROM events WHERE serial <= ?", serial - kEventsKept);
    return {{"EventId", std::to_string(serial)}};
}

}  // namespace vorandel::embedded
