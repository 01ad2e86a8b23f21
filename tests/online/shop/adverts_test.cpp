/*
 * Plays scripts against the simulated lobby to check when interstitials and rewarded videos
 * appear, what they pay and how the gift rests afterwards. Faults in the advert provider or the
 * backend are set by the same scripts, and results are read from the sheet, the balance and the
 * events sent.
 */
#include "lobby/loading/loading_panel.h"
#include "lobby/lobby_fixture.h"
#include "online/shop/interstitial_controller.h"
#include "online/shop/sheets/advert_sheet.h"

namespace vorandel {
namespace {

class Advertising : public LobbyFixture {
protected:
    void WatchFromShop() {
        Play("press plusCoins\nawait buttonVideoAd\npress buttonVideoAd\nawait Assistir\npress Assistir");
    }
};

TEST_F(Advertising, AnInterstitialIsShownOnceForEachLoadThatSucceeded) {
    const auto returnShowsOne = [this] {
        driver.Enter("Lampora");
        LoadingPanel::instance().LoadMenu();
        driver.Wait(3);
        return AdvertSheet::IsOpen();
    };
    EXPECT_TRUE(returnShowsOne());
    EXPECT_FALSE(returnShowsOne());
    // The one loaded advert was used up by the first return, so a new request is needed before
    // another can show.
    InterstitialController::RequestInterstitial();
    EXPECT_TRUE(returnShowsOne());
    Play("await ranking\nprovider-fault interstitial");
    InterstitialController::RequestInterstitial();
    EXPECT_FALSE(returnShowsOne());
}

TEST_F(Advertising, TheGiftRestsAfterAVideoEvenIfTheBackendNeverHeardOfIt) {
    // The backend never answers these uploads, so after the restart only the device's own record
    // can keep the gift resting.
    Play("clock both 1\nenter Lampora\nenter Menu\nfault silence UpdateUserData");
    Play("press gift\nawait Assistir\npress Assistir\nuntil Você recebeu\nenter Menu\nwait 2");
    EXPECT_EQ(Sent("on_video_ad_show"), 2);
    EXPECT_FALSE(driver.CanPress("gift"));
    Play("restart\nenter Menu\nexpect creditos 1200\nagree");
    EXPECT_FALSE(driver.CanPress("gift"));
}

TEST_F(Advertising, WithoutAVideoTheOfferPaysNothingAndTheNextOfferLoadsOne) {
    Play("restart\nprovider-fault video\nenter Menu");
    WatchFromShop();
    Play("lacks Assistir\nlacks Vídeo simulado\nwait 15\nexpect creditos 1000\nprovider-fault clear");
    WatchFromShop();
    Play("until Você recebeu\nexpect creditos 1200");
}

TEST_F(Advertising, AVideoPaysEvenWhenItsSceneHasGoneMeanwhile) {
    Play("enter Lampora");
    WatchFromShop();
    // The scene that opened the offer is replaced while the video runs; the 200 coins must not
    // depend on it.
    World::Current().LoadScene("Menu");
    Play("until Você recebeu\nenter Menu\nexpect creditos 1200\nagree");
}

}  // namespace
}  // namespace vorandel
