/*
 * Fills the shop's cards from the pack list and carries a purchase through. A card's button asks
 * the purchase manager for the product after a short delay. The outcome comes back through the two
 * signals that SetUpStore connects, not through the button, so the crediting and the error message
 * are static and need no open panel. The cards are filled in OnStart, with the prices that the
 * purchase manager has at that moment.
 */
#include "online/shop/buy_coins_panel.h"

#include "foundation/behaviour_extensions.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/numbers.h"
#include "foundation/popups/game_popup.h"
#include "foundation/popups/message_manager.h"
#include "foundation/prefs.h"
#include "foundation/sound_manager.h"
#include "lobby/top_bar/top_hud.h"
#include "online/services/analytics_manager.h"
#include "online/services/coins.h"
#include "online/services/unsent_user_data.h"
#include "online/shop/confirm_video_ad_panel.h"
#include "online/shop/purchase_manager.h"
#include "online/shop/store_info.h"

namespace vorandel {
namespace {

constexpr float kPurchaseDelay = 0.2f;
// What a store says of a product whose real price it doesn't have.
constexpr std::string_view kPlaceholderPrice = "0.01";
constexpr int kBonusStep = 5;

// How many more coins a pack gives for the money than the first does, in per cent, to the nearest step.
int BonusPercent(const StoreItem& item) {
    // Gives 0 for a pack with no product or no price yet, which also keeps the division below from
    // meeting a zero price.
    const auto coinsPerMicro = [](const StoreItem& pack) {
        const Product* product = PurchaseManager::GetProduct(pack.id);
        return product && product->priceMicros > 0 ? pack.rewardCoins / static_cast<double>(product->priceMicros) : 0;
    };
    // The list has an entry here, because SetupRow is called just for items that exist. The first
    // pack is the measure, so its own bonus is 0.
    const double base = coinsPerMicro(StoreInfo::Instance().items.front());
    // If the first pack gives 1000 coins for 1000000 micros and this one 2460 for 2000000, the
    // ratio is 1.23. The extra 23 per cent is 4.6 steps, rounded to 5, so 25 is returned. A pack
    // without a price comes out at -100, and SetupRow hides that.
    return base > 0 ? Truncate(std::round((coinsPerMicro(item) / base - 1) * 100 / kBonusStep) * kBonusStep) : 0;
}

// The count passes through the top bar's win, which may have been showing a machine's.
Routine CountingPack(int coinsBefore, int amount) {
    co_await TopHUD::instance().PagandoAnimation(coinsBefore, amount);
    TopHUD::SetGanhoText(Prefs::GetGanhoCache());
}

}  // namespace

void BuyCoinsPanel::SetUpStore() {
    struct Subscription : Object {
        Subscription() {
            PurchaseManager::instance().OnPurchaseSuccess.Connect(*this, ExecutePurchase);
            PurchaseManager::instance().OnPurchaseFail.Connect(*this, OnPurchaseFail);
        }
    };
    // The state is shared by the whole app, so a later login finds the same subscription instead
    // of connecting a second one. It comes before the set-up below, so that a purchase reported
    // during it has a listener.
    AppState<Subscription>();
    PurchaseManager::instance().InitializePurchasing();
}

void BuyCoinsPanel::OnStart() {
    SoundManager::ConfigAudios(node());
    AnalyticsManager::Raise("on_buy_coins_opened");
    close->onClick.Connect(this, &BuyCoinsPanel::OnClickClose);
    buttonVideoAd->onClick.Connect(this, &BuyCoinsPanel::OnButtonVideoAd);
    textVideoCoins->text = FormatterUtils::ToStringNumber(ConfirmVideoAdPanel::coins());
    SetupItems();
}

void BuyCoinsPanel::SetupItems() {
    const std::vector<StoreItem>& items = StoreInfo::Instance().items;
    const std::size_t shown = std::min(rows.size(), items.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].node->SetActive(i < shown);
        // Centres the cards in use around 0: four of them stand at -282, -94, 94 and 282.
        rows[i].node->position.x = (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2) * kRowPitch;
        if (i < shown) SetupRow(rows[i], items[i]);
    }
}

void BuyCoinsPanel::SetupRow(const Row& row, const StoreItem& item) {
    const std::string price = PurchaseManager::GetLocalizedPriceProduct(item.id);
    row.textPrice->text = price.find(kPlaceholderPrice) == std::string::npos ? price : "-";
    row.textCoins->text = FormatterUtils::ToStringNumber(item.rewardCoins);
    const int bonus = BonusPercent(item);
    row.textBonus->text = "+" + std::to_string(bonus) + "%";
    row.textBonus->node().parent()->SetActive(bonus > 0);
    row.buttonBuy->onClick.Connect(*this, [this, id = item.id] { OnClickBuy(id); });
}

void BuyCoinsPanel::OnClickBuy(const std::string& productId) {
    SoundManager::PlayClick();
    // The id is captured by value, since the reference would not outlast the delay.
    ExecuteIn(*this, kPurchaseDelay, [productId] { PurchaseManager::instance().Purchase(productId); });
}

void BuyCoinsPanel::ExecutePurchase(const std::string& itemId) {
    const StoreItem* pack = StoreInfo::Instance().Find(itemId);
    if (!pack) return;
    // Read before the credit, because the top bar counts up from the old balance.
    const int coinsBefore = Prefs::GetCreditos();
    Coins::CreditAtOnce(pack->rewardCoins);
    Prefs::AddTotalBought(pack->rewardCoins);
    // Follows AddTotalBought, since it sends the new total and not the amount of this pack.
    UnsentUserData::Upload("TotalBought", ToInvariant(Prefs::GetTotalBought()));

    GamePopup::instance().Show(pack->rewardCoins);
    // The count runs on the top bar, as the shop may be closed already or is hidden just below.
    TopHUD::instance().StartRoutine(CountingPack(coinsBefore, pack->rewardCoins));
    if (IsOpen()) instance().Hide();
}

void BuyCoinsPanel::OnPurchaseFail(const std::string& message) {
    MessageManager::instance().Show(Localized("Falha ao comprar créditos.") + " " + Localized("Erro") + ": " + message);
}

void BuyCoinsPanel::OnButtonVideoAd() {
    OnClickClose();
    ConfirmVideoAdPanel::instance().Show();
}

void BuyCoinsPanel::OnClickClose() {
    SoundManager::PlayClick();
    Hide();
}

}  // namespace vorandel
