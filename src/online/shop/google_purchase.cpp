/*
 * Unpacks a store receipt and sends its innermost text with the signature, the price and the
 * currency to the backend. Parsing goes inward: the receipt holds the payload as text, and the
 * payload holds the signed purchase data as text again. The answer reaches the caller through one
 * of two callbacks, each of which logs the product first.
 */
#include "online/shop/google_purchase.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "foundation/json_fields.h"
#include "foundation/logg.h"
#include "platform/backend/backend_client.h"

namespace vorandel {
namespace {

// Turns a price in micros into hundredths of the currency's unit: at 1000000 micros to the unit,
// 4990000 becomes 499.
constexpr std::int64_t kMicrosPerCent = Product::kMicrosPerUnit / 100;

}  // namespace

void JsonData::Fields(JsonFields& fields) {
    fields("orderId", orderId);
    fields("packageName", packageName);
    fields("productId", productId);
    fields("purchaseTime", purchaseTime);
    fields("purchaseState", purchaseState);
    fields("purchaseToken", purchaseToken);
}

void PayloadData::Fields(JsonFields& fields) {
    // The parsed jsonData isn't a field of the text; FromJson fills it from `json` afterwards.
    fields("signature", signature);
    fields("json", json);
}

void GooglePurchase::Fields(JsonFields& fields) {
    fields("Store", Store);
    fields("TransactionID", TransactionID);
    fields("Payload", Payload);
}

PayloadData PayloadData::FromJson(std::string_view text) {
    PayloadData payload = vorandel::FromJson<PayloadData>(text).value_or(PayloadData());
    // When the outer text can't be read, `json` is empty here and the purchase data stays at its
    // defaults too.
    payload.jsonData = vorandel::FromJson<JsonData>(payload.json).value_or(JsonData());
    return payload;
}

GooglePurchase GooglePurchase::FromJson(std::string_view text) {
    GooglePurchase purchase = vorandel::FromJson<GooglePurchase>(text).value_or(GooglePurchase());
    purchase.payloadData = PayloadData::FromJson(purchase.Payload);
    return purchase;
}

void GooglePurchase::ValidatePlayFabGooglePlay(const PurchaseEvent& event, Action onsucceed,
                                               std::function<void(const BackendError&)> onerror) {
    const PayloadData payload = FromJson(event.receipt).payloadData;
    const Json request = {{"CurrencyCode", event.product.isoCurrencyCode},
                          {"PurchasePrice", event.product.priceMicros / kMicrosPerCent},
                          {"ReceiptJson", payload.json},
                          {"Signature", payload.signature}};
    // The id is copied, since the event is just a reference and the answer may come after it has
    // gone.
    const auto accepted = [id = event.product.id, onsucceed = std::move(onsucceed)](JsonView) {
        Logg::Log(Tag, "ValidatePlayFabGooglePlay succeed id=" + id);
        onsucceed();
    };
    const auto failed = [id = event.product.id, onerror = std::move(onerror)](const BackendError& error) {
        Logg::Log(Tag, "ValidatePlayFabGooglePlay failed id=" + id + " error=" + error.Report());
        onerror(error);
    };
    Service<BackendClient>().Call("ValidateGooglePlayPurchase", request, accepted, failed);
}

}  // namespace vorandel
