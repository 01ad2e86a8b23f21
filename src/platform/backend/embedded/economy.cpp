// Coins, the catalogue, inventories and receipts.
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/backend/embedded/calls.h"
#include "platform/backend/issuer.h"

namespace vorandel::embedded {
namespace {

using enum BackendErrorCode;

constexpr const char* kCatalog = "Catalog";
constexpr int kPurchased = 0;

void RequireCoins(const Call& call) {
    if (call.RequiredText("VirtualCurrency") != kCoinsKey) throw Refusal{InvalidVirtualCurrency, "No such currency"};
}

// A balance may go below zero: a device's changes then add up to the same whatever order they arrive in.
int ChangeBalance(const Call& call, int change) {
    // The sum is made in 64 bits, so that going past the range of int can be seen and refused:
    // 2147483647 plus 1 is held as 2147483648 and fails the check below.
    const std::int64_t balance = std::int64_t{Balance(call.database, call.player)} + change;
    if (!std::in_range<int>(balance)) throw Refusal{InvalidParams, "The balance would overflow"};
    call.database.Run("UPDATE accounts SET coins = ? WHERE id = ?", balance, call.player);
    return static_cast<int>(balance);
}

// The direction comes from sign, so the amount itself must be positive; that also keeps sign *
// amount within int. A repeated change gets the same BalanceChange as the first time, with the
// balance as it stands now.
Json ModifyCurrency(const Call& call, int sign) {
    RequireCoins(call);
    const int amount = call.RequiredInt("Amount");
    if (amount <= 0) throw Refusal{InvalidParams, "Amount must be positive"};
    // IsRepeat also records the change's identifier, so it is called once, after the request has
    // been checked. If ChangeBalance then refuses, the record is undone with the rest and the
    // change can be sent again.
    const int balance = IsRepeat(call) ? Balance(call.database, call.player) : ChangeBalance(call, sign * amount);
    return {{"PlayFabId", call.player},
            {"VirtualCurrency", kCoinsKey},
            {"BalanceChange", sign * amount},
            {"Balance", balance}};
}

struct CatalogItem {
    int price;
    int uses;
};

// The catalogue is a list, parsed from the title data at each call. An entry with no price or a
// negative one is passed over and the search goes on, while a price of 0 is valid. An entry
// without Uses gives one use.
CatalogItem FindInCatalog(const Call& call, const std::string& itemId) {
    const std::string version = call.request["CatalogVersion"].Text();
    const auto text = call.title.titleData.find(kCatalog);
    if (text != call.title.titleData.end() && (version.empty() || version == kCatalog)) {
        const Json catalog = ParseJson(text->second);
        for (const JsonView item : JsonView(catalog).Items()) {
            const int price = item["Price"].Int().value_or(-1);
            if (item["ItemId"].Text() == itemId && price >= 0) return {price, item["Uses"].Int().value_or(1)};
        }
    }
    throw Refusal{ItemNotFound, "No such item"};
}

// The row is the item, its uses and its price.
Json ItemInstance(const Call& call, const sql::Row& row) {
    // A player has one row per item, so the player and the item together identify the instance,
    // and it stays the same as uses are added.
    return {{"ItemId", row.Text(0)},      {"ItemInstanceId", call.player + '-' + row.Text(0)},
            {"CatalogVersion", kCatalog}, {"RemainingUses", row.Int(1)},
            {"UnitCurrency", kCoinsKey},  {"UnitPrice", row.Int(2)}};
}

}  // namespace

// An unknown player reads as 0, just like one without coins.
int Balance(sql::Database& database, const std::string& player) {
    const auto rows = database.Run("SELECT coins FROM accounts WHERE id = ?", player);
    return rows.empty() ? 0 : static_cast<int>(rows[0].Int(0));
}

Json AddUserVirtualCurrency(Call& call) { return ModifyCurrency(call, +1); }
Json SubtractUserVirtualCurrency(Call& call) { return ModifyCurrency(call, -1); }

Json Inventory(const Call& call) {
    Json items = Json::array();
    for (const sql::Row& row :
         call.database.Run("SELECT item, uses, price FROM inventory WHERE player = ? ORDER BY item", call.player)) {
        items.push_back(ItemInstance(call, row));
    }
    return items;
}

Json GetUserInventory(Call& call) {
    Json answer = {{"Inventory", Inventory(call)}};
    answer["VirtualCurrency"][kCoinsKey] = Balance(call.database, call.player);
    return answer;
}

Json PurchaseItem(Call& call) {
    RequireCoins(call);
    const std::string itemId = call.RequiredText("ItemId");
    const CatalogItem item = FindInCatalog(call, itemId);
    // The caller states the price it showed, so a game with an outdated catalogue is refused
    // instead of charging another amount.
    if (call.RequiredInt("Price") != item.price) throw Refusal{WrongPrice, "That is not the item's price"};
    // The coins are taken first and the result is judged. With 100 coins and a price of 150 the
    // balance becomes -50, the refusal is thrown, and the transaction puts the 100 back.
    if (ChangeBalance(call, -item.price) < 0) throw Refusal{InsufficientFunds, "Not enough coins"};
    // Buying an item again adds to its uses: 3 held and 5 bought make 8. The row keeps the price
    // of the first purchase, and RETURNING gives the row as it is after the change.
    const auto stacked = call.database.Run(
        "INSERT INTO inventory VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET uses = uses + excluded.uses "
        "RETURNING item, uses, price",
        call.player, itemId, item.uses, item.price);
    return {{"Items", Json::array({ItemInstance(call, stacked[0])})}};
}

// The answer names the product that was signed. The game credits the pack's coins itself.
Json ValidateGooglePlayPurchase(Call& call) {
    // The signature is checked over the text exactly as received, before parsing, because JSON
    // written out again could differ in its bytes.
    const std::string text = call.RequiredText("ReceiptJson");
    if (!call.IsSignedByTrustedIssuer(ReceiptMessage(text), call.request["Signature"].Text())) {
        throw Refusal{InvalidReceipt, "The receipt's signature is not valid"};
    }
    const Json parsed = ParseJson(text);
    const JsonView receipt(parsed);
    const std::string product = receipt["productId"].Text();
    const std::string token = receipt["purchaseToken"].Text();
    if (product.empty() || token.empty()) throw Refusal{InvalidReceipt, "The receipt is incomplete"};
    // A missing state differs from kPurchased too, so it is refused as cancelled.
    if (receipt["purchaseState"].Int() != kPurchased) throw Refusal{ReceiptCancelled, "The purchase was cancelled"};

    // RETURNING yields a row only when one was inserted, so an empty result means that the token
    // was there before. The token's digest alone is the key, so a receipt counts once across all
    // players. This comes after the other checks, so that only a valid receipt is recorded.
    const auto recorded = call.database.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?) RETURNING 1",
                                            Digest(token), call.player, product);
    if (recorded.empty()) throw Refusal{ReceiptAlreadyUsed, "The receipt has been used already"};

    const Json item = {{"ItemId", product},
                       {"UnitCurrency", call.request["CurrencyCode"].Text()},
                       {"UnitPrice", call.request["PurchasePrice"].Int().value_or(0)}};
    const Json fulfillment = {{"FulfilledItems", Json::array({item})}};
    return {{"Fulfillments", Json::array({fulfillment})}};
}

}  // namespace vorandel::embedded
