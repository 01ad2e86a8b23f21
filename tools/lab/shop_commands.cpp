/*
 * Plays the outside world of the shop for a script: it switches provider faults on, puts signed
 * receipts into the simulated store, and checks pending purchases and opened links. Each handler
 * works on shared services or the driver's device, and a failed expectation throws.
 */
#include "lab/shop_commands.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/strings.h"
#include "platform/backend/backend_client.h"
#include "platform/providers/simulated_store.h"

namespace vorandel::lab {
namespace {

// Behind the game's back, as another device would.
void Spend(Driver& driver, const SignedReceipt& receipt) {
    // The callback holds its own share of the flag, so it can still write to it after this
    // function has returned.
    const auto spent = std::make_shared<bool>(false);
    Service<BackendClient>().Call("ValidateGooglePlayPurchase",
                                  {{"ReceiptJson", receipt.json}, {"Signature", receipt.signature}},
                                  [spent](JsonView) { *spent = true; });
    driver.WaitFor([&] { return *spent; }, "the backend to accept the receipt");
}

}  // namespace

void AddProviderFault(ScriptLine& line) {
    using enum ProviderFault;
    const std::map<std::string, ProviderFault> faults = {
        {"store", StoreSetUp}, {"payment", Payment},      {"interstitial", InterstitialLoad},
        {"video", VideoLoad},  {"review", ReviewRequest}, {"review-silence", ReviewSilence},
    };
    const std::string name = line.Word();
    // Faults add up from line to line until "clear" empties the set.
    if (name == "clear") return Service<ProviderFaults>().active.clear();
    if (!faults.contains(name)) throw std::runtime_error("no such fault: " + name);
    Service<ProviderFaults>().active.insert(faults.at(name));
}

// The optional third word is the product the receipt is issued for, while the store always gets
// the second: "genuine A B" delivers a receipt for B as a payment for A.
void DeliverReceipt(ScriptLine& line) {
    const std::string kind = line.Word();
    const std::string product = line.Word();
    const std::string signedFor = line.AtEnd() ? product : line.Word();
    const DateTime now = line.driver.device().now;
    SignedReceipt receipt = Service<LocalIssuer>().IssueReceipt(signedFor, now);
    if (kind == "forged") {
        receipt = LocalIssuer("a forger's key").IssueReceipt(signedFor, now);
    } else if (kind == "altered") {
        // The text changes after signing and the signature stays. This needs a third word: without
        // one both names are equal and nothing is replaced.
        receipt.json = ReplaceAll(receipt.json, signedFor, product);
    } else if (kind == "replayed") {
        // The backend has already seen this receipt by the time the store delivers it.
        Spend(line.driver, receipt);
    } else if (kind != "genuine") {
        throw std::runtime_error("no such receipt: " + kind);
    }
    Service<SimulatedStore>().AddPayment(product, receipt);
    line.driver.Step();
}

void ExpectPendingPurchases(ScriptLine& line) {
    const int pending = Service<SimulatedStore>().PendingCount();
    if (pending != line.Number()) throw std::runtime_error(std::to_string(pending) + " purchases are pending");
}

void ExpectLinkOpened(ScriptLine& line) {
    const std::vector<std::string>& links = line.driver.device().openedUrls;
    // Only the beginning of the last link has to match. "nothing" as the expectation passes when
    // no link was opened.
    const std::string last = links.empty() ? "nothing" : links.back();
    if (!last.starts_with(line.Rest())) throw std::runtime_error("the last link opened is " + last);
}

}  // namespace vorandel::lab
