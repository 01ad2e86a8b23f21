/*
 * Runs the question about the game and the store's review flow as two separate routines.
 * ShowingReviewApp asks, and a second yes starts LaunchingReview on the manager. That one uses the
 * review info already held in playReviewInfo_, or requests it first, and spends it on one launch.
 */
#include "online/shop/review_app_manager.h"

#include "foundation/bingo_config.h"
#include "foundation/localization_manager.h"
#include "foundation/popups/yes_no_menu.h"
#include "foundation/prefs.h"
#include "lobby/loading/load_spin_manager.h"
#include "lobby/settings/support_panel.h"
#include "online/login/pending_answer.h"
#include "online/services/analytics_manager.h"
#include "platform/providers/app_review.h"

namespace vorandel {

int ReviewAppManager::RateUsLevel() { return BingoConfig::Instance().rateUsLevel; }

Routine ReviewAppManager::ShowingReviewApp() {
    const int level = Prefs::GetLevel();
    // The level has to match exactly: with a RateUsLevel of 10, players at 9 or 11 aren't asked.
    if (level != RateUsLevel()) co_return;

    YesNoMenu& menu = YesNoMenu::instance();
    PendingAnswer likes;
    // The second and the third callback both count as a no.
    menu.Show("", Localized("ESTA GOSTANDO DO VORANDEL?"), likes.OnSuccess(), likes.OnFailure(), likes.OnFailure());
    co_await WaitWhile(YesNoMenu::IsOpen);
    if (!likes.IsSettled()) co_return;  // another question has taken the pop-up over

    AnalyticsManager::Raise("on_level_up_answer_like_game", "level", level, "answer", likes.Succeeded());
    if (likes.Succeeded()) {
        menu.Show("", Localized("Podemos contar com sua avaliacao?"), [] { instance().DoLaunchReview(); });
    } else {
        menu.Show("", Localized("Envie-nos um email com sugestões ou reclamações."), SupportPanel::OpenSupportEmail);
    }
}

Routine ReviewAppManager::RequestingReviewInfo() {
    PendingAnswer info;
    Service<AppReview>().RequestReviewFlow(info.OnSuccess(), info.OnFailure());
    co_await info.Waiting();
    if (info.Succeeded()) playReviewInfo_ = info.text();
}

Routine ReviewAppManager::LaunchingReview() {
    co_await ShowingSpinner();
    if (!playReviewInfo_) co_await RequestingReviewInfo();
    if (playReviewInfo_) {
        PendingAnswer closed;
        Service<AppReview>().LaunchReviewFlow(*playReviewInfo_, closed.OnSuccess());
        // The sheet stays up as long as the player likes, so this wait has no time limit.
        co_await closed.Waiting(kNoTimeout);
        // The next launch has to request new info.
        playReviewInfo_.reset();
    }
    // Reached without review info too, or a failed request would leave the spinner up.
    LoadSpinManager::instance().Hide();
}

}  // namespace vorandel
