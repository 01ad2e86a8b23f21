/*
 * Buys coin packs in the simulated store and checks that each payment is credited once to the
 * player who made it. A purchase runs from the shop through the payment sheet to validation by the
 * backend, and stays pending until it gets a verdict. The tests interrupt that path with faults,
 * logouts, restarts and repeated receipts, then compare the balance and the number of pending
 * purchases.
 */
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "lobby/lobby_fixture.h"
#include "lobby/top_bar/top_hud.h"
#include "online/login/login_manager.h"
#include "online/shop/buy_coins_panel.h"
#include "online/shop/purchase_manager.h"
#include "online/shop/sheets/payment_sheet.h"
#include "online/shop/store_info.h"
#include "platform/providers/simulated_store.h"

namespace vorandel {
namespace {

class Purchase : public LobbyFixture {
protected:
    void OpenSheet(const std::string& pack) {
        // The shop may still be open from a cancelled or declined payment, when plusCoins is not
        // to be pressed again.
        if (!BuyCoinsPanel::IsOpen()) Play("press plusCoins\nwait 0.4");
        Play("press " + pack + "/ButtonBuy\nawait pay");
    }

    void Buy(const std::string& pack) {
        OpenSheet(pack);
        Play("press pay");
    }

    // The login script decides who comes next: "enter Menu" brings back the same guest, the
    // facebook steps another player.
    static void SwitchTo(lab::Driver& driver, const std::string& login) {
        LoginManager::LogOut();
        lab::RunScript(driver, "wait 1\n" + login);
    }
};

TEST_F(Purchase, EveryPackIsOnSaleAndIsValidatedAtItsExactPrice) {
    const int cents[] = {499, 999, 1999, 2999, 4999, 9999};
    ASSERT_EQ(StoreInfo::Instance().items.size(), std::size(cents));
    int coins = 1000;
    for (std::size_t i = 0; i < std::size(cents); ++i) {
        Buy("pack" + std::to_string(i + 1));
        Play("until Você recebeu");
        EXPECT_FALSE(BuyCoinsPanel::IsOpen());
        EXPECT_EQ(Sent("\"PurchasePrice\":" + std::to_string(cents[i]) + ","), 1);
        // The expectation also advances the running total, so each pack is checked on top of those
        // before. The six rewards add up to 354000, which with the first 1000 gives the 355.000
        // below.
        EXPECT_EQ(Prefs::GetCreditos(), coins += StoreInfo::Instance().items[i].rewardCoins);
        Play("enter Menu\nagree");
    }
    EXPECT_EQ(TopHUD::instance().txtCreditos->text, "355.000");
    EXPECT_EQ(Sent("\"TotalBought\":\"354000\""), 1);
    // The shop opened six times, once per pack, yet its event is sent once.
    EXPECT_EQ(Sent("on_buy_coins_opened"), 1);
    // The token belongs to the receipt and must not reach the log.
    EXPECT_THAT(driver.log(), testing::Each(testing::Not(testing::HasSubstr("purchaseToken"))));
}

TEST_F(Purchase, AnOrderInTheStepOfAPaymentDoesNotOrphanAPurchase) {
    OpenSheet("pack1");
    const std::string product = StoreInfo::Instance().items[0].id;
    // This second order for the same product is placed by the click that pays for the first, so
    // both fall into one step.
    PaymentSheet::instance().pay->onClick.Connect([product] { PurchaseManager::instance().Purchase(product); });
    Play("fault lost-answer ValidateGooglePlayPurchase\npress pay\nwait 0.5");
    // Whether a second sheet opens is left free. What counts is that every payment made is
    // credited after the restart: 6000 coins for one, 11000 for two.
    const int payments = driver.CanPress("pay") ? (driver.Press("pay"), 2) : 1;
    Play("wait 1\nrestart\nenter Menu\npending 0");
    EXPECT_EQ(Prefs::GetCreditos(), 1000 + payments * StoreInfo::Instance().items[0].rewardCoins);
}

TEST_F(Purchase, ALogoutClosesTheShopAndItsSheetAndBothWorkAgainAfterwards) {
    OpenSheet("pack1");
    LoginManager::LogOut();
    driver.Step();
    // One step after the logout the panels may still be closing, but nothing on them may take a
    // press.
    EXPECT_THAT(lab::Sight::Take().Pressable(), testing::IsEmpty());
    Play("wait 1");
    EXPECT_FALSE(BuyCoinsPanel::IsOpen() || PaymentSheet::IsOpen());

    Play("enter Menu");
    Buy("pack1");
    Play("until Você recebeu\nexpect creditos 6000");
}

TEST_F(Purchase, ACancelSaysNothingAndADeclinedPaymentSaysWhy) {
    OpenSheet("pack1");
    Play("press cancel\nwait 1");
    EXPECT_FALSE(MessageManager::IsOpen());
    Play("provider-fault payment");
    Buy("pack1");
    Play("sees Falha ao comprar créditos. Erro: PaymentDeclined\npending 0\nexpect creditos 1000");
    EXPECT_TRUE(BuyCoinsPanel::IsOpen());
}

TEST_F(Purchase, TheBackKeyCancelsThePaymentAndThenClosesTheShop) {
    OpenSheet("pack1");
    // Each press of the key closes the topmost thing only: first the sheet, then the shop. Neither
    // press may go through to the question about leaving the game.
    Play("key back\nwait 1");
    EXPECT_FALSE(PaymentSheet::IsOpen());
    EXPECT_TRUE(BuyCoinsPanel::IsOpen());
    EXPECT_FALSE(MessageManager::IsOpen());
    Play("key back\nwait 0.5\npending 0\nexpect creditos 1000");
    EXPECT_FALSE(BuyCoinsPanel::IsOpen());
    EXPECT_FALSE(YesNoMenu::IsOpen());
}

TEST_F(Purchase, AStoreThatFailedToStartHasNoPricesUntilALaterLoginStartsIt) {
    Play("restart\nprovider-fault store\nenter Menu\npress plusCoins\nwait 0.4\nlacks R$");
    Play("press pack1/ButtonBuy\nuntil Not Initialized.\nenter Menu\nprovider-fault clear");
    // The store is started as part of a login, so clearing the fault is not enough without a new
    // one.
    SwitchTo(driver, "enter Menu");
    EXPECT_EQ(PurchaseManager::GetLocalizedPriceProduct("coins_mountain"), "R$ 19,99");
}

TEST_F(Purchase, RowsFollowTheRemotePacks) {
    Play(
        "restart\ntitle StoreInfo "
        R"({"items": [{"id": "coins_stack", "rewardCoins": 7}, {"id": "coins_sack"}, {"id": "x", "rewardCoins": 9}]})"
        "\nenter Menu\npress plusCoins\nwait 0.4");
    EXPECT_FALSE(driver.CanPress("pack3/ButtonBuy"));
    EXPECT_EQ(BuyCoinsPanel::instance().rows[1].textPrice->text, "-");
    // A row without a price shows a dash, and pressing it opens neither a sheet nor an error. The
    // first row pays the remote reward of 7 instead of the built-in 5000.
    Play("press pack2/ButtonBuy\nwait 1\nlacks Pagamento\nlacks Falha");
    Buy("pack1");
    Play("wait 1\nexpect creditos 1007");
}

TEST_F(Purchase, AValidationThatGetsNoVerdictIsReportedAndSettledAtTheNextLogin) {
    int coins = 1000;
    // With "lost-answer" the backend has already handled the receipt, with the other two it has
    // not. The next login must end alike in all three: 5000 coins more, once.
    for (const std::string fault : {"fail", "silence", "lost-answer"}) {
        SCOPED_TRACE(fault);
        Play("fault " + fault + " ValidateGooglePlayPurchase 1");
        Buy("pack1");
        Play("until Sua compra está guardada\npending 1\nenter Menu");
        EXPECT_EQ(Prefs::GetCreditos(), coins);
        SwitchTo(driver, "enter Menu\npending 0\nagree");
        EXPECT_EQ(Prefs::GetCreditos(), coins += 5000);
    }
}

TEST_F(Purchase, TwoAnswersForOneReceiptCreditItOnce) {
    // The answer to the first validation is held for 20 seconds. Meanwhile the new login settles
    // the same receipt, and the late answer must add nothing to the 6000.
    Play("fault slow-answer ValidateGooglePlayPurchase 20 1");
    Buy("pack1");
    Play("wait 1\nenter Menu");
    SwitchTo(driver, "enter Menu\nexpect creditos 6000\nwait 20\nexpect creditos 6000\nlacks Falha\nagree");
}

TEST_F(Purchase, APendingPackWaitsForThePlayerWhoBoughtIt) {
    Play("fault slow-answer ValidateGooglePlayPurchase 20 1");
    Buy("pack1");
    Play("wait 1\nenter Menu");
    SwitchTo(driver, "press facebook\nuntil Login simulado\ntype Marina\nawait signIn\npress signIn\nenter Menu");
    // The late answer arrives while Marina is playing. It must not credit her, and the purchase
    // stays pending until its buyer logs in again.
    Play("wait 20\npending 1\nexpect TotalBought 0");
    SwitchTo(driver, "enter Menu\npending 0\nexpect creditos 6000\nagree");
}

TEST_F(Purchase, AReceiptThatTheStoreRepeatsOrLeavesEmptyIsJustFinished) {
    const SignedReceipt receipt = Service<LocalIssuer>().IssueReceipt("coins_handful", driver.device().now);
    // The first delivery pays 5000 coins. The repeated and the empty one must leave the balance at
    // 6000, yet still be finished, or the store would keep them pending.
    for (const SignedReceipt& delivered : {receipt, receipt, SignedReceipt()}) {
        Service<SimulatedStore>().AddPayment("coins_handful", delivered);
        Play("wait 1\nlacks Falha\npending 0\nexpect creditos 6000");
    }
}

}  // namespace
}  // namespace vorandel
