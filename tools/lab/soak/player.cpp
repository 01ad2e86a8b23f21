/*
 * Plays one turn at a time: it looks at what can be pressed, picks by weighted chance and hands
 * the session a line of script text. The mood shifts both the odds and the length of the pauses.
 * All chance comes from the session's generator, and presses are counted by kind of control across
 * turns, which steers a curious player to what it has pressed least.
 */
#include "lab/soak/player.h"

#include <algorithm>
#include <cmath>

#include "bingo/bingo.h"
#include "engine/scene/node.h"
#include "engine/ui/input_field.h"
#include "lab/soak/audit.h"
#include "lab/soak/session.h"

namespace vorandel::lab {
namespace {

// How much a player who has come to play likes each control; any other counts 1.
constexpr std::pair<std::string_view, float> kLikings[] = {
    {"btJoga", 14},          {"buy", 14},       {"cancel", 2},    {"btApostaMinus", 2},
    {"btApostaMax", 2},      {"buttonYes", 6},  {"buttonOK", 3},  {"close", 3},
    {"btCancelaAuto", 0.2f}, {"menu", 0.02f},   {"config", 0.1f}, {"yes", 0.2f},
    {"plusCoins", 0.03f},    {"playButton", 2}, {"faster", 0.2f}, {"slower", 0.1f},
};

// A few, so that the player comes back to its social accounts; and some that no form should take.
constexpr std::string_view kNames[] = {"Ana Lima", "Bruno", "Carla_77", "x", "Zoë 🎱", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// Numbered siblings on one screen share a kind: "cartela3" and "cartela12" both end up as
// "cartela". The slash stops the cut when a name is all digits.
std::string KindOf(const SeenControl& seen) {
    std::string name = ScreenOf(seen.control->node()) + '/' + seen.name();
    name.erase(name.find_last_not_of("0123456789") + 1);
    return name;
}

float Liking(std::string_view name, Mood mood) {
    // Or most cards would be closed, and the jackpot hardly ever live.
    if (name.starts_with("cartela")) return Bingo::instance().IsJackpot() ? 0.05f : 0.3f;
    if (mood == Mood::Greedy && name == "cancel") return 0.1f;
    const auto* liking = std::ranges::find(kLikings, name, &std::pair<std::string_view, float>::first);
    return liking == std::end(kLikings) ? 1 : liking->second;
}

}  // namespace

void Player::Act(Mood mood) {
    const std::vector<SeenControl> pressable = Sight::Take().Pressable();
    // While look after look finds nothing to press, the start stays put, so the wait grows until
    // something turns up.
    if (!std::exchange(isWaiting_, pressable.empty())) waitingSince_ = session_.Seconds();
    if (isWaiting_) longestWait_ = std::max(longestWait_, session_.Seconds() - waitingSince_);

    // A draw of 0.005 means escape for a curious or frantic player; for the others it becomes
    // 0.05, a drag. They stray from the controls in about 1% of turns instead of 9%.
    const float whim = session_.random.Value() / (mood == Mood::Curious || mood == Mood::Frantic ? 1 : 0.1f);
    if (whim < 0.03f) {
        session_.Do("key escape");
    } else if (whim < 0.06f) {
        const Vec2 from = AnyPoint(), to = AnyPoint();
        // A shorter one would be a press.
        if (Distance(from, to) > kUnit) session_.Do("drag {} {} {} {}", from.x, from.y, to.x, to.y);
    } else if (whim < 0.09f) {
        const Vec2 point = AnyPoint();
        session_.Do("tap {} {}", point.x, point.y);
    } else if (!pressable.empty()) {
        Press(Choose(pressable, mood));
    }
}

void Player::Pause(Mood mood) {
    // Mostly quick, sometimes in the very next step, sometimes patient.
    const float patience = session_.random.Value();
    // Outside the idle and frantic moods, 15% of the pauses are skipped, 65% last up to 1 and 20%
    // up to 6.
    const float longest = mood == Mood::Idle      ? 40
                          : mood == Mood::Frantic ? (patience < 0.5f ? 0 : 0.2f)
                          : patience < 0.15f      ? 0
                          : patience < 0.8f       ? 1
                                                  : 6;
    if (longest > 0) session_.Do("wait {:.2f}", session_.random.Range(0.01f, longest));
}

// Needs at least one control, and returns a reference into `controls`. Weights of 14, 2 and 1 give
// sums of 14, 16 and 17; a draw of 0.9 makes 15.3 and takes the second.
const SeenControl& Player::Choose(std::span<const SeenControl> controls, Mood mood) {
    std::vector<float> sums;
    for (const SeenControl& seen : controls) {
        float weight = mood == Mood::Frantic ? 1 : Liking(seen.name(), mood);
        if (mood == Mood::Curious) {
            const auto pressed = presses_.find(KindOf(seen));
            // A kind not yet pressed weighs 1, after 3 presses 1/2 and after 8 presses 1/3, so
            // none drops out altogether.
            weight = 1 / std::sqrt(1.0f + (pressed == presses_.end() ? 0 : static_cast<float>(pressed->second)));
        }
        sums.push_back(weight + (sums.empty() ? 0 : sums.back()));
    }
    return controls[std::ranges::lower_bound(sums, session_.random.Value() * sums.back()) - sums.begin()];
}

// What is needed of the control is read before the first step runs, since the press may destroy
// it.
void Player::Press(const SeenControl& seen) {
    const std::string kind = KindOf(seen);
    const bool isField = dynamic_cast<InputField*>(seen.control);
    const std::string tap = fmt::format("tap {:.0f} {:.0f}", seen.point->x, seen.point->y);
    ++presses_[kind];
    session_.Do("{}{}  # {}", tap, session_.Chance(0.03f) ? " 0.7" : "", kind);
    if (isField) {
        session_.Do("type {}", session_.OneOf(kNames));
    } else if (session_.Chance(0.1f)) {
        session_.Do("{}  # again", tap);
    }
}

Vec2 Player::AnyPoint() {
    // Coordinates are whole numbers from the picture's middle: a size of 100 gives -50 to 50.
    const auto within = [this](float size) { return std::round(session_.random.Range(-size / 2, size / 2)); };
    return {within(kPictureSize.x), within(kPictureSize.y)};
}

}  // namespace vorandel::lab
