/*
 * Fills the catalog with a builder function for every screen, panel and machine of the game.
 * Scenes are stored under a name, while templates are stored under a path derived from their
 * class, so whoever wants one needs only the name or the type. Nothing is built here: the catalog
 * receives functions that fill a node when they are called. The application fills it once, before
 * it loads the first scene.
 */
#include "app/catalog.h"

#include "foundation/singleton.h"

// Foundation
#include "foundation/popups/game_popup.h"
#include "foundation/popups/message_manager.h"
#include "foundation/popups/yes_no_menu.h"

// Lobby
#include "lobby/levels/max_aposta_unlocked.h"
#include "lobby/levels/pop_up_game_unlock.h"
#include "lobby/levels/pop_up_level_manager.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/loading/loading_panel.h"
#include "lobby/menu/main_menu.h"
#include "lobby/rewards/ganho_cache_popup.h"
#include "lobby/settings/config_menu.h"
#include "lobby/settings/drop_settings.h"
#include "lobby/settings/more_games_panel.h"
#include "lobby/settings/support_panel.h"
#include "lobby/top_bar/top_hud.h"

// Daily rewards
#include "lobby/rewards/diaria.h"
#include "lobby/rewards/pop_up_roleta.h"
#include "lobby/rewards/roleta_spin.h"

// Login and profile
#include "lobby/profile/avatar_selector.h"
#include "lobby/profile/player_perfil_popup.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "lobby/ranking/leaderboard_winners.h"
#include "online/accounts/guest_panel.h"
#include "online/accounts/sign_in_sheet.h"
#include "online/accounts/unique_device_linking_panel.h"
#include "online/login/sign_up_manager.h"

// Shop
#include "online/shop/buy_coins_panel.h"
#include "online/shop/confirm_video_ad_panel.h"
#include "online/shop/promo_manager.h"
#include "online/shop/sheets/advert_sheet.h"
#include "online/shop/sheets/payment_sheet.h"
#include "online/shop/sheets/review_sheet.h"

// Bingo
#include "bingo/help_panel.h"
#include "bingo/rules/machines.h"
#include "bingo/shell/auto_config_screen.h"
#include "bingo/shell/no_funds_screen.h"

// Bingo machines
#include "machines/farvelum_senquet_zelvar/farvelum2/farvelum2.h"
#include "machines/farvelum_senquet_zelvar/farvelum3/farvelum3.h"
#include "machines/farvelum_senquet_zelvar/senquet/senquet.h"
#include "machines/farvelum_senquet_zelvar/zelvar/zelvar.h"
#include "machines/lampora/lampora/lampora.h"
#include "machines/lampora/lampora_mobile/lampora_mobile.h"
#include "machines/tessaron_corimba_ondessa/corimba/corimba.h"
#include "machines/tessaron_corimba_ondessa/ondessa/ondessa.h"
#include "machines/tessaron_corimba_ondessa/tessaron/tessaron.h"

// Tuning tools
#include "bingo/tuning/raffle_settings.h"
#include "bingo/tuning/statistics_ui.h"

// Slot
#include "slot/grimsel_game.h"
#include "slot/tabela_panel.h"

// Slot bonus games
#include "slot/bonus/cauldron/caldeira_manager.h"
#include "slot/bonus/dice/dados_manager.h"
#include "slot/bonus/double/dobra_manager.h"
#include "slot/bonus/strawberry/morango_manager.h"
#include "slot/bonus/wheel/roleta_manager.h"

namespace vorandel {
namespace {

// Derives the key from T alone. The builder is a plain Builder whatever T is, so the compiler
// doesn't notice when a type is paired with another type's builder; the two names on each line
// below have to be kept in step by hand.
template <class T>
void AddManager(Catalog& catalog, Builder builder) {
    catalog.AddTemplate(TemplatePath<T>(), std::move(builder));
}

}  // namespace

// The order matters for the first AddScene only, because the application loads the scene at index
// 0. A scene added above the menu would become the one that the game starts in.
void FillCatalog(Catalog& catalog) {
    // The first scene is the one that the game starts in.
    catalog.AddScene("Menu", [](Node& scene) {
        // The menu is built into the scene's root, and the statistics get a child node of their
        // own under the same root, so the two belong to one scene and come and go together.
        BuildMenuScene(scene);
        BuildStatisticsUI(scene.AddChild("StatisticsUI"));
    });

    // Foundation
    AddManager<GamePopup>(catalog, BuildGamePopup);
    // These templates have no name written out: renaming one of the classes or moving its path
    // changes the key through TemplatePath, with no string to correct here.
    AddManager<MessageManager>(catalog, BuildMessageManager);
    AddManager<YesNoMenu>(catalog, BuildYesNoMenu);

    // Lobby
    AddManager<ConfigMenu>(catalog, BuildConfigMenu);
    AddManager<DropSettings>(catalog, BuildDropSettings);
    AddManager<GanhoCachePopup>(catalog, BuildGanhoCachePopup);
    AddManager<LoadSpinManager>(catalog, BuildLoadSpinManager);
    AddManager<LoadingPanel>(catalog, BuildLoadingPanel);
    AddManager<MaxApostaUnlocked>(catalog, BuildMaxApostaUnlocked);
    AddManager<MoreGamesPanel>(catalog, BuildMoreGamesPanel);
    AddManager<PopUpGameUnlock>(catalog, BuildPopUpGameUnlock);
    AddManager<PopUpLevelManager>(catalog, BuildPopUpLevelManager);
    AddManager<SupportPanel>(catalog, BuildSupportPanel);
    AddManager<TopHUD>(catalog, BuildTopHUD);

    // Daily rewards
    AddManager<Diaria>(catalog, BuildDiaria);
    AddManager<PopUpRoleta>(catalog, BuildPopUpRoleta);
    AddManager<RoletaSpin>(catalog, BuildRoletaSpin);

    // Login and profile
    AddManager<AvatarSelector>(catalog, BuildAvatarSelector);
    AddManager<GuestPanel>(catalog, BuildGuestPanel);
    AddManager<LeaderboardPanel>(catalog, BuildLeaderboardPanel);
    AddManager<LeaderboardWinners>(catalog, BuildLeaderboardWinners);
    AddManager<PlayerPerfilPopup>(catalog, BuildPlayerPerfilPopup);
    // InstallProviders connects this sheet's Prompt to the simulated sign-in, so the sheet is part
    // of signing in and not just a panel of the menu.
    AddManager<SignInSheet>(catalog, BuildSignInSheet);
    AddManager<SignUpManager>(catalog, BuildSignUpManager);
    AddManager<UniqueDeviceLinkingPanel>(catalog, BuildUniqueDeviceLinkingPanel);

    // Shop
    AddManager<AdvertSheet>(catalog, BuildAdvertSheet);
    AddManager<BuyCoinsPanel>(catalog, BuildBuyCoinsPanel);
    AddManager<ConfirmVideoAdPanel>(catalog, BuildConfirmVideoAdPanel);
    // Like the advert and review sheets in this group, this one is prompted by a simulated
    // provider: the in-app store's onPrompt leads to it.
    AddManager<PaymentSheet>(catalog, BuildPaymentSheet);
    AddManager<PromoManager>(catalog, BuildPromoManager);
    AddManager<ReviewSheet>(catalog, BuildReviewSheet);

    // Bingo
    AddManager<AutoConfigScreen>(catalog, BuildAutoConfigScreen);
    AddManager<NoFundsScreen>(catalog, BuildNoFundsScreen);
    AddManager<HelpPanel>(catalog, BuildHelpPanel);

    // Bingo machines, each by its row. The lobby opens the tile of each that is here; the others are "coming soon".
    const auto addMachine = [&catalog](std::string_view name, Builder builder) {
        // The scene is stored under the name in the machine's row, not under the argument, so the
        // table of machines decides the spelling. A new machine therefore needs its row before it
        // can be added here.
        catalog.AddScene(std::string(FindMachineRow(name).name), std::move(builder));
    };
    // The benchmarks enter the machines by these same names, so a renamed machine has to be
    // renamed there as well.
    addMachine("Lampora", BuildLampora);
    addMachine("Tessaron", BuildTessaron);
    addMachine("Corimba", BuildCorimba);
    addMachine("Senquet", BuildSenquet);
    addMachine("LamporaMobile", BuildLamporaMobile);
    addMachine("Ondessa", BuildOndessa);
    addMachine("Zelvar", BuildZelvar);
    addMachine("Farvelum2", BuildFarvelum2);
    addMachine("Farvelum3", BuildFarvelum3);

    // Tuning tools
    catalog.AddScene(RaffleSettings::kScene, BuildRaffleSettings);

    // Slot
    catalog.AddScene("Grimsel", BuildGrimselScene);
    // A template under its type's path, unlike the Grimsel scene above, which is found by its
    // name.
    AddManager<TabelaPanel>(catalog, BuildTabelaPanel);

    // Slot bonus games
    catalog.AddScene("Caldeirao", BuildCaldeiraoScene);
    // These names are plain strings that differ from the builders' names, so the compiler can't
    // check them against the code that loads the scenes.
    catalog.AddScene("Dados", BuildDadosScene);
    catalog.AddScene("Dobra", BuildDobraScene);
    catalog.AddScene("Morango", BuildMorangoScene);
    // A scene of its own, separate from the RoletaSpin and PopUpRoleta templates among the daily
    // rewards.
    catalog.AddScene("RoletaBonus", BuildRoletaBonusScene);
}

}  // namespace vorandel
