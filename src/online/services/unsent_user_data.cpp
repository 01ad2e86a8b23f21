#include "online/services/unsent_user_data.h"

#include <algorithm>

#include "foundation/dictionary_reader.h"
#include "foundation/json_fields.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"
#include "platform/preference_store.h"

namespace vorandel {
namespace {

struct UnsentValue {
    std::string value;
    // What the backend may hold in its place. Anything else was written since, by another device, and is newer.
    std::vector<std::string> replaces;

    void Fields(JsonFields& json) {
        json("value", value);
        json("replaces", replaces);
    }
};

PreferenceStore& Store() { return Service<PreferenceStore>(); }

std::string KeyPrefix(const LoginData& account) { return "UnsentUserData/" + account.playfabId + "/"; }

UnsentValue Load(const std::string& storeKey) {
    return FromJson<UnsentValue>(Store().GetString(storeKey)).value_or(UnsentValue());
}

// The backend mustn't hear of a value that the device may yet lose, so it goes once the step that holds it is saved.
void Send(LoginData& account, const std::string& key, const std::string& value) {
    account.userData[key] = value;
    Store().WhenSaved([player = account.playfabId, storeKey = KeyPrefix(account) + key, key, value] {
        // The value waits for its own account's next login.
        if (!PlayFabManager::IsLoggedIn() || PlayFabManager::loginData()->playfabId != player) return;
        PlayFabPrefs::UploadPrefs(key, value, [storeKey, value] {
            if (Load(storeKey).value == value) Store().DeleteKey(storeKey);
        });
    });
}

}  // namespace

void UnsentUserData::Upload(const std::string& key, const std::string& value) {
    Hold(key, value);
    if (LoginData* account = PlayFabManager::loginData()) Send(*account, key, value);
}

void UnsentUserData::Hold(const std::string& key, const std::string& value) {
    const LoginData* account = PlayFabManager::loginData();
    if (!account) return;
    const std::string storeKey = KeyPrefix(*account) + key;
    UnsentValue unsent = Load(storeKey);
    unsent.value = value;
    const std::string current = DictionaryReader::Read(account->userData, key);
    if (std::ranges::count(unsent.replaces, current) == 0) unsent.replaces.push_back(current);
    Store().SetString(storeKey, ToJson(unsent));
}

void UnsentUserData::OnLoggedIn(LoginData& loginData) {
    const std::string prefix = KeyPrefix(loginData);
    for (const std::string& storeKey : Store().KeysStartingWith(prefix)) {
        const std::string key = storeKey.substr(prefix.size());
        const UnsentValue unsent = Load(storeKey);
        if (std::ranges::count(unsent.replaces, DictionaryReader::Read(loginData.userData, key)) > 0) {
            Send(loginData, key, unsent.value);
        } else {
            Store().DeleteKey(storeKey);
        }
    }
}

}  // namespace vorandel
