/*
 * Fills one ranking item with a player's name, score, tint and picture, and is used for table rows
 * and podium steps alike. Text is written at once, but the picture may arrive later through
 * callbacks, when the item might already show someone else. Each filling therefore takes a new
 * number from filling_, and a callback sets its picture only while that number is current.
 */
#include "lobby/ranking/ui_leaderboard_item.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/debug_log.h"
#include "engine/core/utf8.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "foundation/formatter_utils.h"
#include "foundation/localization_manager.h"
#include "foundation/logg.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"
#include "lobby/profile/avatar_selector.h"
#include "lobby/ranking/leaderboard_panel.h"
#include "online/login/username_helper.h"
#include "online/services/playfab_leaderboard.h"
#include "online/services/playfab_manager.h"
#include "online/services/playfab_prefs.h"

namespace vorandel {
namespace {

// A stranger's name as one short line, whatever its bytes.
std::string PlainName(const std::string& name) {
    // Cut after decoding, so the limit counts code points and can't split a character in the
    // middle of its bytes.
    std::u32string letters = DecodeUtf8(name).substr(0, UsernameHelper::kLongestNickname);
    // Line breaks, tabs and other codes below the space would upset a single line, so each becomes
    // a space.
    std::ranges::replace_if(
        letters, [](char32_t letter) { return letter < U' '; }, U' ');
    return EncodeUtf8(letters);
}

}  // namespace

void UILeaderboardItem::UpdateUI(int rank, const std::string& playerNickname, int score, const std::string& avatarUrl,
                                 const std::string& playfabId) {
    // Set first, because IsMyself compares it, both for the tint and for the choice of picture
    // below.
    myId = playfabId;
    myNickname = playerNickname.empty() ? LeaderboardPanel::CONTESTANT(rank) : playerNickname;
    if (background) background->color = IsMyself() ? myselfColor : otherColor;
    if (txtRank) txtRank->text = rank > kPrizePlaces ? std::to_string(rank) : "-";
    txtName->text = PlainName(myNickname);
    txtScore->text = FormatterUtils::ToStringNumber(score) + " " + Localized("Pontos");
    RetrieveAndSetPlayerAvatar(playfabId, avatarUrl);
    node().SetActive(true);
}

void UILeaderboardItem::UpdateUI(const RankEntry& entry) {
    // Position 0 becomes rank 1. The saturating sum keeps the largest int from overflowing.
    UpdateUI(SaturatingAdd(entry.Position, 1), entry.DisplayName, entry.StatValue, entry.AvatarUrl, entry.PlayFabId);
}

bool UILeaderboardItem::IsMyself() const {
    const LoginData* session = PlayFabManager::loginData();
    return session && myId == session->playfabId;
}

void UILeaderboardItem::RetrieveAndSetPlayerAvatar(const std::string& playfabId, const std::string& avatarUrl) {
    // Counted up before the empty-id exit, so a row that is emptied also drops late pictures. If
    // filling 4 asked for one and the row is now on 5, the answer is ignored.
    const int filling = ++filling_;
    if (playfabId.empty()) return SetDefaultAvatar();
    // The row may still show whoever had it before.
    picImg->sprite = AvatarSelector::defaultAvatar();
    // The look-up is cached for a day, which would hide the player's own change of avatar from them.
    if (IsMyself()) return SetAvatar(Prefs::GetCustomAvatar(), Prefs::GetAvatarUrl());

    const auto show = Guard([this, filling, avatarUrl](int index) {
        if (filling == filling_) SetAvatar(index, avatarUrl);
    });
    // The second callback passes kNoCustomAvatar through the same check, which makes SetAvatar
    // fall back to avatarUrl or the default.
    PlayFabPrefs::RetrieveCustomAvatarRemote(playfabId, show, [show] { show(Prefs::kNoCustomAvatar); });
}

void UILeaderboardItem::SetAvatar(int index, const std::string& avatarUrl) {
    DebugPrint(fmt::format("RetrieveAndSetPlayerAvatar playfabId={} avatar={}", myId, index));
    if (index == Prefs::kNoCustomAvatar && avatarUrl.empty()) return SetDefaultAvatar();
    const auto show = Guard([this, filling = filling_](const Sprite& picture) {
        // An empty picture is ignored, leaving the default that was set before the look-up.
        if (picture && filling == filling_) picImg->sprite = picture;
    });
    AvatarSelector::DecideAvatar(index, avatarUrl, show);
}

void UILeaderboardItem::SetDefaultAvatar() {
    // Podium steps have no txtRank, so the log uses an empty rank for them.
    Logg::Log(Tag, fmt::format("SetDefaultAvatar for rank={} nick={}    playfabId={}", txtRank ? txtRank->text : "",
                               txtName->text, myId));
    picImg->sprite = AvatarSelector::defaultAvatar();
}

}  // namespace vorandel
