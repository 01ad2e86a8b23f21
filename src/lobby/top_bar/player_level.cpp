/*
 * Splits the stored experience into a level and the progress within it, and builds the meter that
 * shows both.
 */
#include "lobby/top_bar/player_level.h"

#include <fmt/format.h>

#include "engine/ui/layout.h"
#include "foundation/kit/style.h"
#include "foundation/numbers.h"
#include "foundation/prefs.h"

namespace vorandel {

void PlayerLevel::UpdateUI() { UpdateXp(Prefs::GetExperience()); }

void PlayerLevel::UpdateXp(float experience) {
    const float progress = std::fmod(experience, Prefs::kExperiencePerLevel);
    txtPct->text = fmt::format("{:.2f}%", progress);
    // For negative experience fmod gives a remainder of zero or less, and the clamp then leaves
    // the bar empty.
    sldLevel->fillAmount = Clamp01(progress / Prefs::kExperiencePerLevel);
    // Levels count from 1: experience worth two and a half levels shows level 3 and a half full
    // bar. The addition saturates instead of overflowing.
    txtLvl->text = std::to_string(SaturatingAdd(Truncate(experience / Prefs::kExperiencePerLevel), 1));
}

PlayerLevel& BuildPlayerLevel(Node& parent, Vec2 at, float width) {
    Node& node = parent.AddChild("playerLevel", at);
    auto& level = node.Add<PlayerLevel>();
    AddImage(node, "lobby/meter", {}, {width, 44}).borderScale = 44.0f / 52;
    level.sldLevel = &AddImage(node, "lobby/bar_fill", {12, 0}, {width - 38, 30}, Rgb(0x3cc8ff));
    level.txtPct = &AddText(node, "", kit::Strong(22), {12, 0}, {width - 70, 30});
    Node& star = AddImage(node, "lobby/level_star", {2 - width / 2, 1}).node();
    level.txtLvl = &AddText(star, "", kit::Strong(26), {0, -3}, {38, 0});
    return level;
}

}  // namespace vorandel
