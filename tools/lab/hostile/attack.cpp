/*
 * Takes good samples, has the mutator spoil them and plants the result in the running game's
 * services. Title data, preferences, receipts and picture files are written straight into their
 * stores, while answers are changed on their way by a `tamper` hook on the backend. Those hooks
 * capture `this` and go on drawing from the mutator long after `OnLaunch` has returned. The kind
 * decides which of the two entry points has work to do, and `spoilt` counts what was planted.
 */
#include "lab/hostile/attack.h"

#include <nlohmann/json.hpp>

#include "online/shop/promo_config.h"
#include "online/shop/store_info.h"
#include "platform/backend/embedded/embedded_backend.h"
#include "platform/backend/faults.h"
#include "platform/downloads/simulated_downloads.h"
#include "platform/providers/simulated_store.h"

namespace vorandel::lab {
namespace {

constexpr int kPictures = 3;
constexpr int kReceipts = 3;
constexpr int kMostPreferences = 8;
// In the end the backend tells the truth again, so that the game can be expected to get on.
constexpr int kMostAnswers = 40;

std::string PictureAddress(int index) { return std::string(Attack::kPictureAddress) + std::to_string(index); }

}  // namespace

// Each promotion takes its picture from the address that `SpoilPictures` fills for the same index,
// so both must count to `kPictures`.
std::string Attack::Promotions() {
    PromoConfig config;
    for (int index = 0; index < kPictures; ++index) {
        config.promos.push_back({"https://vorandel.example/", PictureAddress(index), std::to_string(index)});
    }
    return ToJson(config);
}

// Preferences are the one kind spoilt here and again after the login; receipts wait for the login.
void Attack::OnLaunch() {
    if (kind == DataKind::Answers) SpoilAnswers();
    if (kind == DataKind::Title) SpoilTitleData();
    if (kind == DataKind::Preferences) SpoilPreferences();
    if (kind == DataKind::Pictures) SpoilPictures();
}

void Attack::OnLoggedIn() {
    if (kind == DataKind::Preferences) SpoilPreferences();
    if (kind == DataKind::Receipts) SpoilReceipts();
}

void Attack::SpoilAnswers() {
    // The odds are drawn once for the case, from one answer in one to one in six, so some cases
    // spoil nearly everything and others little.
    Service<BackendFaults>().tamper = [this, odds = 1 + mutator.Below(6)](const std::string& call, std::string answer) {
        // A login's answer holds the whole account, and comes only once.
        if (spoilt == kMostAnswers || !(IsLoginCall(call) || mutator.OneIn(odds))) return answer;
        ++spoilt;
        Json envelope = ParseJson(answer);
        // Three logins in four keep a sound envelope and are spoilt only inside, so that the
        // damage reaches the readers of the account. The rest are spoilt as a whole below.
        if (IsLoginCall(call) && envelope.contains("data") && !mutator.OneIn(4)) {
            Json& account = envelope["data"]["InfoResultPayload"];
            // Parsed, so that a numeral arrives as a JSON number and not as a string.
            if (mutator.OneIn(3)) account["UserVirtualCurrency"][kCoinsKey] = ParseJson(mutator.Text("0"));
            for (const auto& [key, value] : samples.userData) {
                if (mutator.OneIn(5)) account["UserData"][key]["Value"] = mutator.Text(value);
            }
            return JsonText(envelope);
        }
        return mutator.Text(answer);
    };
}

void Attack::SpoilTitleData() {
    const std::string& chosen = mutator.AnyOf(samples.titleData).first;
    for (const auto& [name, record] : samples.titleData) {
        // The chosen record is always spoilt and the others half the time, so no case leaves the
        // title data whole.
        if (name != chosen && mutator.OneIn(2)) continue;
        ++spoilt;
        Service<EmbeddedBackend>().SetTitleData(name, mutator.Text(record));
    }
}

void Attack::SpoilPreferences() {
    PreferenceStore& store = Service<PreferenceStore>();
    // A key may be drawn twice. The second value is again made from the sample, so it replaces the
    // first and doesn't build on it.
    for (int count = 1 + mutator.Below(kMostPreferences); count > 0; --count, ++spoilt) {
        const auto& [key, value] = mutator.AnyOf(samples.preferences);
        mutator.OneIn(12) ? store.DeleteKey(key) : store.Set(key, mutator.Preference(value));
    }
}

void Attack::SpoilReceipts() {
    PreferenceStore& store = Service<PreferenceStore>();
    for (int count = 0; count < kReceipts; ++count, ++spoilt) {
        const std::string product = mutator.AnyOf(StoreInfo::DefaultInstance().items).id;
        // One receipt in four is properly signed, but for a spoilt product name.
        const std::string signedFor = mutator.OneIn(4) ? mutator.Text(product) : product;
        SignedReceipt receipt = Service<LocalIssuer>().IssueReceipt(signedFor, Service<Device>().UtcNow());
        // Spoils the receipt's text, its signature or the stored payment. Neither of the first two
        // is signed anew. In the third the text stays as issued, so its digest still finds the
        // stored keys.
        const int part = mutator.Below(3);
        if (part == 0) receipt.json = mutator.Text(receipt.json);
        if (part == 1) receipt.signature = mutator.Text(receipt.signature);
        Service<SimulatedStore>().AddPayment(product, receipt);
        if (part != 2) continue;
        // The wrappings in which the store keeps the payment.
        for (const std::string& key : store.KeysStartingWith("SimulatedStore/" + Digest(receipt.json))) {
            store.SetString(key, mutator.Text(store.GetString(key)));
        }
    }
}

void Attack::SpoilPictures() {
    auto& web = dynamic_cast<SimulatedDownloads&>(Service<PictureDownloads>());
    for (int index = 0; index < kPictures; ++index, ++spoilt) {
        web.files[PictureAddress(index)] = mutator.Picture(mutator.AnyOf(samples.pictures));
    }
    Service<EmbeddedBackend>().SetTitleData(std::string(PromoConfig::kName), Promotions());
    // The rivals and the player wear them too.
    Service<BackendFaults>().tamper = [this](const std::string& call, std::string answer) {
        // Calls other than a login and the leaderboard come out with the same content, merely
        // written anew.
        Json envelope = ParseJson(answer);
        const auto dress = [this](Json& profile) { profile["AvatarUrl"] = PictureAddress(mutator.Below(kPictures)); };
        if (IsLoginCall(call)) dress(envelope["data"]["InfoResultPayload"]["PlayerProfile"]);
        if (call == "GetLeaderboard") {
            for (Json& row : envelope["data"]["Leaderboard"]) dress(row["Profile"]);
        }
        return JsonText(envelope);
    };
}

}  // namespace vorandel::lab
